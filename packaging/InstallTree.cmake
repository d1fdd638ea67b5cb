# Installs a build afresh into a scratch DESTDIR, with the prefix of the package:
#   cmake -DBUILD=<build folder> -DDESTDIR=<folder> -P InstallTree.cmake
file(REMOVE_RECURSE ${DESTDIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DESTDIR}
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

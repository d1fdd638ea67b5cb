# Installation and the Debian package. Every program finds its plug-ins, help pages, templates,
# data and machine-wide registry keys beside its own binary (the folder /proc/self/exe is in), as
# it does in the build tree's bin/. The installed tree keeps that: the programs, plug-ins and
# shared libraries in one private folder, <libdir>/zemilhf; what does not depend on the machine
# under <datadir>/zemilhf, linked into the private folder by relative links; the programs' names
# in <bindir> as links to them. So an installed tree works wherever it is put (a DESTDIR too).
# Components: "runtime" (the host, the plug-ins and the check programs) and "emulator" (the
# instrument and calibrator emulators with their device profiles), each a package of its own.
include(GNUInstallDirs)

set(ZEMIL_INSTALL_FOLDER ${CMAKE_INSTALL_LIBDIR}/zemilhf)
set(ZEMIL_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/zemilhf)
# Installed binaries find the libraries beside them, as the build tree's do.
set(CMAKE_INSTALL_RPATH "$ORIGIN")

# zemil_install(): after every module was added, installs the programs and libraries of bin/ and
# what they read beside them.
function(zemil_install)
  zemil_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    zemil_install_component(${target} component)
    if(component)
      install(TARGETS ${target} COMPONENT ${component}
              RUNTIME DESTINATION ${ZEMIL_INSTALL_FOLDER} LIBRARY DESTINATION ${ZEMIL_INSTALL_FOLDER})
      zemil_install_program_link(${target} ${component})
    endif()
  endforeach()
  zemil_install_beside(runtime DIRECTORY ${CMAKE_BINARY_DIR}/bin/doc)
  zemil_install_beside(runtime DIRECTORY ${CMAKE_BINARY_DIR}/bin/data)
  zemil_install_beside(runtime FILES "${CMAKE_BINARY_DIR}/bin/Протокол Поверки ЗЕМИЛ-ВЧ25.xlsx")
  zemil_install_beside(emulator DIRECTORY ${CMAKE_BINARY_DIR}/bin/devices)
  zemil_install_registry()
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/zemilhf.desktop COMPONENT runtime
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/zemilhf.svg COMPONENT runtime
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endfunction()

# component: the installed component of a program or library of bin/, "" for what is not
# installed: the build's tools (the scheme drawers, the template zipper) and the test fixtures.
function(zemil_install_component target component)
  set(${component} "" PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  get_target_property(folder ${target} SOURCE_DIR)
  get_target_property(runtime_folder ${target} RUNTIME_OUTPUT_DIRECTORY)
  get_target_property(library_folder ${target} LIBRARY_OUTPUT_DIRECTORY)
  set(bin ${CMAKE_BINARY_DIR}/bin)
  if(NOT (type STREQUAL "EXECUTABLE" AND runtime_folder STREQUAL bin)
     AND NOT (type MATCHES "^(SHARED|MODULE)_LIBRARY$" AND library_folder STREQUAL bin))
    return()
  endif()
  file(RELATIVE_PATH module ${PROJECT_SOURCE_DIR} ${folder})
  if(module MATCHES "^tests(/|$)" OR target MATCHES "_schemes$" OR target STREQUAL "template_zipper")
    return()
  endif()
  if(module MATCHES "^emulator(/|$)")
    set(${component} emulator PARENT_SCOPE)
  else()
    set(${component} runtime PARENT_SCOPE)
  endif()
endfunction()

# A program's name in <bindir>: a relative link to the program in the private folder.
function(zemil_install_program_link target component)
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "EXECUTABLE")
    return()
  endif()
  set(link ${CMAKE_BINARY_DIR}/install-links/bin/${target})
  file(RELATIVE_PATH to /${CMAKE_INSTALL_BINDIR} /${ZEMIL_INSTALL_FOLDER}/${target})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-links/bin)
  file(CREATE_LINK ${to} ${link} SYMBOLIC)
  install(FILES ${link} COMPONENT ${component} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# zemil_install_beside(<component> DIRECTORY|FILES <path>): installs path under <datadir>/zemilhf
# and links it into the private folder, where the programs look for it.
function(zemil_install_beside component kind path)
  get_filename_component(name "${path}" NAME)
  if(kind STREQUAL "DIRECTORY")
    install(DIRECTORY ${path} COMPONENT ${component} DESTINATION ${ZEMIL_INSTALL_DATA})
  else()
    install(FILES "${path}" COMPONENT ${component} DESTINATION ${ZEMIL_INSTALL_DATA})
  endif()
  set(link "${CMAKE_BINARY_DIR}/install-links/private/${name}")
  file(RELATIVE_PATH to /${ZEMIL_INSTALL_FOLDER} "/${ZEMIL_INSTALL_DATA}/${name}")
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-links/private)
  file(CREATE_LINK "${to}" "${link}" SYMBOLIC)
  install(FILES "${link}" COMPONENT ${component} DESTINATION ${ZEMIL_INSTALL_FOLDER})
endfunction()

# The machine-wide registry keys the package enters: the check programs' "Special" entries, in
# the code page 1251 the registry keeps its texts in.
function(zemil_install_registry)
  set(source ${PROJECT_SOURCE_DIR}/packaging/HKEY_LOCAL_MACHINE.reg)
  set(folder ${CMAKE_BINARY_DIR}/packaging/registry)
  add_custom_command(OUTPUT ${folder}/HKEY_LOCAL_MACHINE.reg
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                     COMMAND iconv -f UTF-8 -t CP1251 -o ${folder}/HKEY_LOCAL_MACHINE.reg ${source}
                     DEPENDS ${source} VERBATIM)
  add_custom_target(install_registry ALL DEPENDS ${folder}/HKEY_LOCAL_MACHINE.reg)
  zemil_install_beside(runtime DIRECTORY ${folder})
endfunction()

# The Debian packages (cpack -G DEB in the build folder): zemilhf with the runtime component and
# zemilhf-emulator with the emulators, their dependencies found from the shared libraries the
# binaries link. A macro: CPack is configured in the top folder's scope.
macro(zemil_package)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME zemilhf)
  set(CPACK_PACKAGE_VERSION 1.0.0)
  set(CPACK_PACKAGE_CONTACT "ZemilHF developers <zemilhf@localhost>")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
      "PC-controlled test set for HF channels of power-system relay protection")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL runtime emulator)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION science)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME zemilhf)
  set(CPACK_DEBIAN_EMULATOR_PACKAGE_NAME zemilhf-emulator)
  set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
      "The host program, its instrument, measurement and calibration plug-ins and the device check programs")
  set(CPACK_COMPONENT_EMULATOR_DESCRIPTION
      "The instrument and calibrator emulators, a demonstration instrument on a pseudo-terminal")
  # Beside what the binaries link: the windowing system's Qt plug-ins and Qt's own Russian texts.
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
  set(CPACK_COMPONENT_EMULATOR_DEPENDS runtime)
  set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
  include(CPack)
endmacro()

# What a build costs: the linker and the debug information.
#   lld             LLVM's linker, when the compiler can use it: it links the tree's programs,
#                   plug-ins and test programs in a fraction of the time GNU ld takes (most of a
#                   build from a full compiler cache is linking);
#   line tables     RelWithDebInfo keeps file, line and function of every address (backtraces,
#                   sanitizer reports, profiles) but not the types and variables of full debug
#                   information, which make a compilation a fifth slower and its object twice as
#                   big. -DZEMIL_FULL_DEBUG_INFO=ON, or a Debug build, for a debugger's session.

option(ZEMIL_LLD "Link with lld when it is installed" ON)
option(ZEMIL_FULL_DEBUG_INFO "Full debug information in RelWithDebInfo builds" OFF)

function(zemil_build_cost)
  if(NOT ZEMIL_FULL_DEBUG_INFO)
    # After the configuration's own -g, which it overrides.
    add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
  endif()
  if(ZEMIL_LLD)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=lld ZEMIL_HAVE_LLD)
    if(ZEMIL_HAVE_LLD)
      add_link_options(-fuse-ld=lld)
    endif()
  endif()
endfunction()

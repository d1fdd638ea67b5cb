# The linker: LLVM's lld when the compiler can use it, as it links the tree's programs, plug-ins
# and test programs in a fraction of the time GNU ld takes (most of a build from a full compiler
# cache is linking).

option(ZEMIL_LLD "Link with lld when it is installed" ON)

function(zemil_fast_linker)
  if(NOT ZEMIL_LLD)
    return()
  endif()
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld ZEMIL_HAVE_LLD)
  if(ZEMIL_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endfunction()

# Source lists by folder: a new file in a subsystem folder joins its library without edits here.
function(vorna_glob out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

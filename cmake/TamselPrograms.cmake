# The three programs start each other by name ("lutrava.exe" -> "lutrava"),
# looked up beside the running executable first. So every program of the
# suite is built into one folder, <build>/bin, also in the build tree.
set(TAMSEL_PROGRAM_DIR ${CMAKE_BINARY_DIR}/bin)

function(tamsel_add_program name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TAMSEL_PROGRAM_DIR})
endfunction()

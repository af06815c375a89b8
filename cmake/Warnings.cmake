# Warnings for our own targets only; generated and third-party code is included as SYSTEM.
function(arcview_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion)
endfunction()

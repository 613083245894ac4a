# The compiler warnings of every Trovik build. Warnings are errors where we build for ourselves
# (the presets and CI), never in a user's or a packager's build, whose compiler may warn about
# things ours does not.
option(TROVIK_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wpedantic)
if(TROVIK_WERROR)
    add_compile_options(-Werror)
endif()

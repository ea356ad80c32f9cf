# The fuzz build (VYN_BUILD_FUZZ): clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer. Every target of the project is instrumented for coverage, so that the
# fuzzer follows the readers into the libraries; the fuzz targets of fuzz/ link the fuzzer's main.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "VYN_BUILD_FUZZ needs clang with libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

# Shared build settings of the project's targets.

# Compile options every target of the project gets.
function(vyn_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VYN_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 at -O3 reports impossible overlaps inside the standard library's string concatenation
  # ("literal" + std::string): a known false positive of that release, so its overlap check stays a
  # warning there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-error=restrict)
  endif()
  # Source paths in check lines and assertion reports are relative to the project's root.
  target_compile_options(${target} PRIVATE "-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")
  # A compiler launcher (a compiler cache) may give the compiler each source by its path relative to
  # the build folder instead.
  file(RELATIVE_PATH source_from_build "${CMAKE_BINARY_DIR}" "${PROJECT_SOURCE_DIR}")
  string(REGEX REPLACE "/$" "" source_from_build "${source_from_build}")
  if(source_from_build)
    target_compile_options(${target} PRIVATE "-fmacro-prefix-map=${source_from_build}/=")
  endif()
endfunction()

# The sources of a folder: every .cpp but the tests (*_test.cpp).
function(vyn_folder_sources out dir)
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(SORT sources)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The tests of a folder: its *_test.cpp files.
function(vyn_folder_tests out dir)
  file(GLOB tests CONFIGURE_DEPENDS "${dir}/*_test.cpp")
  list(SORT tests)
  set(${out} ${tests} PARENT_SCOPE)
endfunction()

# A stand-in library of the host platform: one folder under platform/, one shared object made of
# every source of the folder, and one test program of its *_test.cpp files.
#   vyn_platform_library(<name> [LINKS ...] [TEST_LINKS ...])
function(vyn_platform_library name)
  cmake_parse_arguments(ARG "" "" "LINKS;TEST_LINKS" ${ARGN})
  vyn_folder_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
  add_library(${name} SHARED ${sources})
  add_library(VynModeler::${name} ALIAS ${name})
  vyn_target_defaults(${name})
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/VynPlatform/${folder}>)
  target_compile_definitions(${name} PRIVATE QOR_OM_LIBRARY_NAME="${name}")
  if(ARG_LINKS)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  endif()
  file(GLOB headers "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  list(FILTER headers EXCLUDE REGEX "(Internal|_test)\\.h$")
  set_property(GLOBAL APPEND PROPERTY VYN_INSTALLED_TARGETS ${name})
  set_property(GLOBAL APPEND PROPERTY VYN_PLATFORM_TARGETS ${name})
  install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/VynPlatform/${folder})
  vyn_folder_tests(tests "${CMAKE_CURRENT_SOURCE_DIR}")
  if(tests)
    vyn_test_program(platform_${folder}_tests SOURCES ${tests} LINKS ${name} ${ARG_TEST_LINKS})
  endif()
endfunction()

# A test program of one folder, discovered by CTest.
#   vyn_test_program(<name> SOURCES ... LINKS ...)
function(vyn_test_program name)
  if(NOT VYN_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  vyn_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE QOR_OM_LIBRARY_NAME="${name}")
  # gtest's EXPECT macros hold an if/else of their own: `if (x) EXPECT_EQ(...)` is sound but warns.
  target_compile_options(${name} PRIVATE -Wno-dangling-else)
  # The tests find the locales the build compiles (cmake/VynTestLocale.cmake) through LOCPATH.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS unit ENVIRONMENT "LOCPATH=${VYN_TEST_LOCPATH}")
endfunction()

# Helpers that give every target of ours the same flags, include root and output places.

set(IDLETHROW_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wconversion
    -Wno-sign-conversion -Werror)

function(idlethrow_flags target)
  target_compile_options(${target} PRIVATE ${IDLETHROW_WARNINGS})
  if(IDLETHROW_FUZZ)
    # GCC is the compiler whose warnings gate the code; clang's own ones are shown, not fatal.
    target_compile_options(${target} PRIVATE -Wno-error)
  endif()
  target_compile_features(${target} PUBLIC cxx_std_20)
  if(IDLETHROW_FUZZ)
    # Coroutine frames trip clang-14's function sanitizer; everything else of ASan and UBSan holds.
    target_compile_options(${target} PUBLIC -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                           -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  elseif(IDLETHROW_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-sanitize-recover=undefined
                           -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# idlethrow_library(<folder> SOURCES ... [DEPS ...]): static library idlethrow_<folder>,
# alias idlethrow::<folder>; headers are included as "<folder>/<file>.h".
function(idlethrow_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(idlethrow_${name} STATIC ${ARG_SOURCES})
  add_library(idlethrow::${name} ALIAS idlethrow_${name})
  target_include_directories(idlethrow_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(idlethrow_${name} PUBLIC ${ARG_DEPS})
  target_compile_definitions(idlethrow_${name} PUBLIC IDLETHROW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  idlethrow_flags(idlethrow_${name})
endfunction()

# idlethrow_test(<name> SOURCES ... [DEPS ...]): a GoogleTest binary whose cases join ctest.
function(idlethrow_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE IDLETHROW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  idlethrow_flags(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "IDLETHROW_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()

# idlethrow_bench(<name> SOURCES ... [DEPS ...]): a Google Benchmark binary.
function(idlethrow_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  idlethrow_flags(${name})
endfunction()

# idlethrow_folder(<folder> [DEPS ...]): the folder's library from every .cpp in it (subfolders
# included), so adding a file needs no CMake edit.
function(idlethrow_folder name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    idlethrow_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  else()
    # A folder with headers only (or none yet) still gives its dependants the include root.
    add_library(idlethrow_${name} INTERFACE)
    add_library(idlethrow::${name} ALIAS idlethrow_${name})
    target_include_directories(idlethrow_${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(idlethrow_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# idlethrow_folder_tests(<name> [DEPS ...]): one test binary from every .cpp in this test folder.
function(idlethrow_folder_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    idlethrow_test(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  endif()
endfunction()

# idlethrow_folder_bench(<name> [DEPS ...]): one benchmark binary from every .cpp in this folder.
function(idlethrow_folder_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    idlethrow_bench(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  endif()
endfunction()

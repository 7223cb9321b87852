# The library headers that nearly every file includes are compiled once, for all targets.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <typeindex> <unordered_map> <vector> <fmt/core.h> <glm/glm.hpp> <nlohmann/json_fwd.hpp>)
add_library(common-headers OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(common-headers PRIVATE glm::glm fmt::fmt)
target_precompile_headers(common-headers PRIVATE ${COMMON_HEADERS})

# Gives a target every source file under the folders that follow.
function(add_folders target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endfunction()

function(add_layer target)
    add_library(${target} STATIC ${CMAKE_BINARY_DIR}/empty.cpp)
    add_folders(${target} ${ARGN})
    target_precompile_headers(${target} REUSE_FROM common-headers)
endfunction()

# A program that runs on the app's assets.
function(add_program target)
    add_executable(${target})
    add_folders(${target} ${ARGN})
    add_dependencies(${target} assets)
endfunction()

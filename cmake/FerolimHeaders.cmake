# SPDX-License-Identifier: GPL-3.0-or-later
# Every header is included by its folder: "core/tokens.h", "window/TForm1.h",
# "app/CommandLine.h". A library makes its own folder visible under that name and nothing else of
# the source tree: <build>/include holds a link to each library folder, and that is the one
# include folder the library hands on to what links it.
function(ferolim_public_headers target)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  set(root "${PROJECT_BINARY_DIR}/include")
  file(MAKE_DIRECTORY "${root}")
  if(NOT IS_SYMLINK "${root}/${folder}" AND NOT IS_DIRECTORY "${root}/${folder}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" RESULT failed SYMBOLIC)
    if(NOT failed STREQUAL "0")
      # No symbolic links here (Windows without developer mode): one forwarding header each.
      file(GLOB_RECURSE headers RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
      foreach(header IN LISTS headers)
        file(CONFIGURE OUTPUT "${root}/${folder}/${header}"
             CONTENT "#pragma once\n#include \"${CMAKE_CURRENT_SOURCE_DIR}/${header}\"\n")
      endforeach()
    endif()
  endif()
  target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${root}>")
endfunction()

# SPDX-License-Identifier: GPL-3.0-or-later
# Removes what `cmake --install` installed, as noted in install_manifest.txt, and then the
# folders that the install made and that are empty now; the standard folders of the prefix stay.
# Run by the target `uninstall`: cmake --build build --target uninstall
cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "${MANIFEST} not found: nothing was installed from this build folder")
endif()
file(STRINGS "${MANIFEST}" files)
set(folders)
foreach(file IN LISTS files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
  cmake_path(GET file PARENT_PATH folder)
  list(APPEND folders "${folder}")
endforeach()

# Folders that stay even when empty: the prefix and its usual top-level folders.
set(keep "${PREFIX}" "${PREFIX}/bin" "${PREFIX}/share" "${PREFIX}/share/man")
list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
  while(IS_DIRECTORY "${folder}" AND NOT folder IN_LIST keep)
    file(GLOB children LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    if(children)
      break()
    endif()
    message(STATUS "Removing the empty folder ${folder}")
    file(REMOVE_RECURSE "${folder}")
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
endforeach()

# What the Windows cross build needs beyond the toolchain file: the header-only libraries
# without the host's /usr/include, GoogleTest built from source, and Wine to run the tests.

# nlohmann/json and CLI11 are header-only: their headers and package files are copied into a
# folder of the build, so only those two folders are on the include path, not all of /usr/include.
set(ZELKOR_CROSS_DEPS ${CMAKE_BINARY_DIR}/deps)
foreach(dep "include/nlohmann;share/cmake/nlohmann_json;nlohmann_json"
            "include/CLI;share/cmake/CLI11;CLI11")
  list(GET dep 0 headers)
  list(GET dep 1 package)
  list(GET dep 2 name)
  if(NOT EXISTS /usr/${headers} OR NOT EXISTS /usr/${package})
    message(FATAL_ERROR "${name} is missing: run scripts/deps.sh")
  endif()
  file(COPY /usr/${headers} DESTINATION ${ZELKOR_CROSS_DEPS}/include)
  file(COPY /usr/${package} DESTINATION ${ZELKOR_CROSS_DEPS}/share/cmake)
  set(${name}_DIR ${ZELKOR_CROSS_DEPS}/${package} CACHE PATH "" FORCE)
endforeach()

# GoogleTest from Debian's source package (googletest), compiled with the cross compiler.
set(ZELKOR_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
if(ZELKOR_BUILD_TESTS)
  if(NOT EXISTS ${ZELKOR_GTEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest sources not found at ${ZELKOR_GTEST_SOURCE}: run scripts/deps.sh")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(${ZELKOR_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # Older GoogleTest releases name their targets only without the GTest:: namespace.
  foreach(lib gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${lib})
      add_library(GTest::${lib} ALIAS ${lib})
    endif()
  endforeach()
endif()

# The tests run under Wine, in a prefix of their own inside the build folder.
set(ZELKOR_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${ZELKOR_WINEPREFIX})
# Under Wine the host's root folder is drive Z:, so host paths compiled into tests get it.
set(ZELKOR_HOST_DRIVE "Z:")

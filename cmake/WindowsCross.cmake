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


# Programs are linked statically, so zelkor-tool.exe and the core's tests need no DLL beside
# them; the editor and its tests, on Qt's DLLs, share the C and C++ runtime DLLs with Qt instead
# (one runtime in the process), which the package carries (see packaging/CMakeLists.txt).
add_link_options("$<$<AND:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>,$<NOT:$<BOOL:$<TARGET_PROPERTY:ZELKOR_SHARED_RUNTIME>>>>:-static>")

# The Qt for Windows that scripts/windows-qt.sh builds from Debian's sources: its libraries from
# ZELKOR_WINDOWS_QT, its code generators (moc, rcc, uic) from Debian's Qt of the same version.
set(ZELKOR_WINDOWS_QT "" CACHE PATH "Qt built for Windows (scripts/windows-qt.sh); empty: no editor")
# A build folder configured before with another Qt (its cache key changes with its options)
# forgets where it found that one's packages, so that all of them come from the new one.
if(NOT "${ZELKOR_WINDOWS_QT}" STREQUAL "${ZELKOR_WINDOWS_QT_FOUND_IN}")
  get_cmake_property(cached CACHE_VARIABLES)
  foreach(var ${cached})
    if(var MATCHES "^Qt6[A-Za-z0-9]*_DIR$")
      unset(${var} CACHE)
    endif()
  endforeach()
  set(ZELKOR_WINDOWS_QT_FOUND_IN "${ZELKOR_WINDOWS_QT}" CACHE INTERNAL "the Qt the Qt6*_DIR entries were found in")
endif()
if(ZELKOR_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${ZELKOR_WINDOWS_QT})
  list(APPEND CMAKE_PREFIX_PATH ${ZELKOR_WINDOWS_QT})
  if(NOT QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "Debian's Qt, whose tools the Windows build runs")
  endif()
  if(NOT QT_HOST_PATH_CMAKE_DIR)
    # Of the machine that builds: the cross compiler named in the environment would mislead it.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX dpkg-architecture -qDEB_BUILD_MULTIARCH
                    OUTPUT_VARIABLE multiarch
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${multiarch}/cmake CACHE PATH "")
  endif()
endif()

# The MinGW runtime DLLs the editor needs beside it, as the compiler finds them.
set(ZELKOR_MINGW_RUNTIME_DLLS "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE found
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(found "${found}" REALPATH)
  if(EXISTS "${found}")
    list(APPEND ZELKOR_MINGW_RUNTIME_DLLS "${found}")
  endif()
endforeach()

# The tests run under Wine, in a prefix of their own inside the build folder; those of the
# editor find Qt's DLLs and the runtime DLLs where they were built, and draw on Qt's minimal
# platform, or on the Windows one when an X screen is there for Wine (scripts/windows.sh).
set(ZELKOR_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(wine_dll_path "")
if(ZELKOR_WINDOWS_QT)
  set(wine_dll_path ${ZELKOR_WINDOWS_QT}/bin)
  foreach(dll ${ZELKOR_MINGW_RUNTIME_DLLS})
    get_filename_component(dir ${dll} DIRECTORY)
    string(APPEND wine_dll_path ":${dir}")
  endforeach()
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR env ZELKOR_WINE_DLL_PATH=${wine_dll_path}
    ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${ZELKOR_WINEPREFIX})
# Under Wine the host's root folder is drive Z:, so host paths compiled into tests get it.
set(ZELKOR_HOST_DRIVE "Z:")

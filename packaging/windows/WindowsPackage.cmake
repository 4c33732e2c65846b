# The Windows package: one folder, packed as a ZIP by CPack and, by scripts/windows.sh, into an
# installer (zelkor.nsi). With the editor: zelkor-<version>-win64.zip holding zelkor.exe and
# zelkor-tool.exe, Qt's DLLs, plugins and translations, the MinGW runtime DLLs, the manual
# (src/manual), the README and the licence; a build without the editor packs zelkor-tool-<version>-win64.zip.

install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION .)
if(TARGET zelkor-tool)
  install(TARGETS zelkor-tool RUNTIME DESTINATION .)
endif()
set(CPACK_GENERATOR ZIP)
if(NOT TARGET zelkor)
  set(CPACK_PACKAGE_FILE_NAME zelkor-tool-${PROJECT_VERSION}-win64)
  include(CPack)
  return()
endif()

install(TARGETS zelkor RUNTIME DESTINATION .)
# The editor's modules beside it, where the build has any (see src/modules).
if(ZELKOR_MODULES)
  install(TARGETS ${ZELKOR_MODULES} LIBRARY DESTINATION .)
endif()

# Qt's targets are seen only where they were found.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
find_package(Qt6 QUIET COMPONENTS Svg Multimedia)

# Qt finds its plugins and translations through qt.conf beside the program; the DLLs it and
# the program load sit beside it too.
set(dlls ${ZELKOR_MINGW_RUNTIME_DLLS})
foreach(module Core Gui Widgets Svg Multimedia)
  if(TARGET Qt6::${module})
    list(APPEND dlls $<TARGET_FILE:Qt6::${module}>)
  endif()
endforeach()
install(FILES ${dlls} DESTINATION .)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)
set(plugins "")
foreach(plugin "QWindowsIntegrationPlugin;platforms" "QWindowsVistaStylePlugin;styles" "QSvgPlugin;imageformats"
               "QICOPlugin;imageformats")
  list(GET plugin 0 name)
  list(GET plugin 1 folder)
  if(TARGET Qt6::${name})
    install(FILES $<TARGET_FILE:Qt6::${name}> DESTINATION plugins/${folder})
    list(APPEND plugins "plugins/${folder}/$<TARGET_FILE_NAME:Qt6::${name}>")
  endif()
endforeach()

# Qt's own texts (its standard dialogs and buttons) in every language the editor speaks, found
# by the packaging above; the catalogs are the same on every system.
if(NOT ZELKOR_QT_TRANSLATIONS MATCHES "qtbase_ru.qm")
  message(FATAL_ERROR "Qt's Russian catalog qtbase_ru.qm is missing: run scripts/deps.sh")
endif()
install(FILES ${ZELKOR_QT_TRANSLATIONS} DESTINATION translations)

# The DLLs come from other builds: strip them as CPack strips the programs.
set(stripped "")
foreach(dll ${ZELKOR_MINGW_RUNTIME_DLLS})
  get_filename_component(name ${dll} NAME)
  list(APPEND stripped ${name})
endforeach()
foreach(module Core Gui Widgets Svg Multimedia)
  if(TARGET Qt6::${module})
    list(APPEND stripped $<TARGET_FILE_NAME:Qt6::${module}>)
  endif()
endforeach()
list(APPEND stripped ${plugins})
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file ${stripped})
      execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \"\${CMAKE_INSTALL_PREFIX}/\${file}\")
    endforeach()
  endif()")

set(CPACK_PACKAGE_FILE_NAME zelkor-${PROJECT_VERSION}-win64)
include(CPack)

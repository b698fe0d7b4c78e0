# Gives a Windows executable the die icon and version information
# (major.minor.0.revision, from the project() call), written in one place:
# cmake/windows_resources.rc.in. Does nothing on other platforms.
set(KORVESSAN_FILE_VERSION
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.${PROJECT_VERSION_PATCH}")

function(korvessan_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  set(RESOURCE_DESCRIPTION "${description}")
  set(RESOURCE_FILE_NAME "${target}.exe")
  set(RESOURCE_VERSION "${KORVESSAN_FILE_VERSION}")
  set(RESOURCE_ICON "${PROJECT_SOURCE_DIR}/packaging/windows/korvessan-dice.ico")
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rc")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows_resources.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()

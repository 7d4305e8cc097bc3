# Script: writes qml_types.cpp, with the meta-objects of FOLDER's Q_OBJECT classes and their registration in QML.

set(code "#include \"engine/view/qml_module.h\"\n")
set(registrations "")
file(GLOB headers RELATIVE ${ROOT}/src ${FOLDER}/*.h)
foreach(header IN LISTS headers)
  file(STRINGS ${ROOT}/src/${header} objects REGEX "^ *Q_OBJECT")
  if(NOT objects)
    continue()
  endif()
  execute_process(COMMAND ${MOC} -I${ROOT}/src -DQT_NO_KEYWORDS -f ${header} ${ROOT}/src/${header}
    OUTPUT_VARIABLE meta COMMAND_ERROR_IS_FATAL ANY)
  string(APPEND code "${meta}")
  string(REGEX MATCHALL "const QMetaObject [A-Za-z0-9_:]+::staticMetaObject" classes "${meta}")
  foreach(class IN LISTS classes)
    string(REGEX REPLACE "const QMetaObject (.+)::staticMetaObject" "\\1" class ${class})
    string(APPEND registrations "  DravikEngine::QmlModule::AddClass<${class}>();\n")
  endforeach()
endforeach()

cmake_path(RELATIVE_PATH FOLDER BASE_DIRECTORY ${ROOT})
file(WRITE qml_types.cpp "${code}
extern \"C\" const bool ${NAME}_qml_types = DravikEngine::QmlModule::AddFolder(\"${FOLDER}\", [] {
${registrations}});
")

# Libraries that hold screens: C++ behaviours, and the QML files beside them.

# Every library under src/ that dravik_screens made. The game links this.
add_library(all_screens INTERFACE)

# A test build reads QML from the source tree, so that an edit needs no build. Other builds carry it inside.
if(DRAVIK_TESTS)
  set(DRAVIK_QML_ROOT ${PROJECT_SOURCE_DIR})
else()
  set(DRAVIK_QML_ROOT :)
endif()

# dravik_embed(TARGET base file...): puts the files into the target as ":/" + their path below `base`.
function(dravik_embed name base)
  set(entries "")
  foreach(file IN LISTS ARGN)
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${base} OUTPUT_VARIABLE alias)
    string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
  endforeach()
  string(MD5 id "${entries}")
  file(CONFIGURE OUTPUT ${id}.qrc CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")
  add_custom_command(OUTPUT ${id}.cpp DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${id}.qrc ${ARGN}
    COMMAND Qt6::rcc --name ${id} ${id}.qrc -o ${id}.cpp COMMENT "Embedding the files of ${name}")
  target_sources(${name} PRIVATE ${id}.cpp)
  # Nothing refers to the files by symbol, so the linker must be told to keep them.
  target_link_options(${name} INTERFACE LINKER:--undefined=_Z47qInitResources_${id}v)
endfunction()

# dravik_screens(NAME [PUBLIC library...] [PRIVATE library...]): a dravik_library whose Q_OBJECT classes, and the .qml
# files in its folder and in templates/, become types of `import Dravik` in every program that links it.
function(dravik_screens name)
  dravik_library(${name} ${ARGN})
  set(product ${PROJECT_SOURCE_DIR}/src)
  cmake_path(IS_PREFIX product ${CMAKE_CURRENT_SOURCE_DIR} in_product)
  if(in_product)
    target_link_libraries(all_screens INTERFACE ${name})
  endif()

  file(GLOB headers CONFIGURE_DEPENDS *.h)
  set(script ${PROJECT_SOURCE_DIR}/cmake/qml_types.cmake)
  add_custom_command(OUTPUT qml_types.cpp DEPENDS ${headers} ${script} ${PROJECT_SOURCE_DIR}/src/engine/view/fields.h
    COMMAND ${CMAKE_COMMAND} -DMOC=$<TARGET_FILE:Qt6::moc> -DROOT=${PROJECT_SOURCE_DIR}
      -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR} -DNAME=${name} -P ${script}
    COMMENT "Listing the QML types of ${name}")
  target_sources(${name} PRIVATE qml_types.cpp)
  target_link_options(${name} INTERFACE LINKER:--undefined=${name}_qml_types)

  if(NOT DRAVIK_TESTS)
    file(GLOB qml CONFIGURE_DEPENDS *.qml templates/*.qml)
    if(qml)
      dravik_embed(${name} ${PROJECT_SOURCE_DIR} ${qml})
    endif()
  endif()
endfunction()

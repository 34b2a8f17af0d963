# The folders of src/app stand in layers, listed here from the bottom up (as
# in the README's layout section). A file includes only files of its own
# folder and of the layers below it; folders of one layer never include each
# other, and a new folder must be given its layer here.
# Run by ctest as capas_app: cmake -DRAIZ=<source folder> -P CapasApp.cmake
set(CAPAS
  "plataforma"
  "hottrack"
  "grid"
  "comun"
  "datafiles"
  "pantalla"
  "statistics distributions regression precipitation maxflows evapotranspiration"
  "shell")

set(nivel 0)
foreach(capa IN LISTS CAPAS)
  string(REPLACE " " ";" carpetas "${capa}")
  foreach(c IN LISTS carpetas)
    set(NIVEL_${c} ${nivel})
  endforeach()
  math(EXPR nivel "${nivel} + 1")
endforeach()

set(errores "")
file(GLOB carpetas LIST_DIRECTORIES true RELATIVE ${RAIZ}/src/app ${RAIZ}/src/app/*)
foreach(carpeta IN LISTS carpetas)
  if(NOT IS_DIRECTORY ${RAIZ}/src/app/${carpeta})
    continue()
  endif()
  if(NOT DEFINED NIVEL_${carpeta})
    string(APPEND errores "src/app/${carpeta} has no layer in CapasApp.cmake\n")
    continue()
  endif()
  file(GLOB_RECURSE archivos RELATIVE ${RAIZ} ${RAIZ}/src/app/${carpeta}/*.h ${RAIZ}/src/app/${carpeta}/*.cpp)
  foreach(archivo IN LISTS archivos)
    file(STRINGS ${RAIZ}/${archivo} lineas REGEX "^[ \t]*#[ \t]*include[ \t]*\"app/")
    foreach(linea IN LISTS lineas)
      string(REGEX MATCH "\"app/([^/\"]+)/" _ "${linea}")
      set(otra "${CMAKE_MATCH_1}")
      if(otra STREQUAL carpeta)
        continue()
      endif()
      if(NOT DEFINED NIVEL_${otra} OR NOT NIVEL_${otra} LESS NIVEL_${carpeta})
        string(APPEND errores "${archivo}: ${linea}: app/${otra} is not below app/${carpeta}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(errores)
  message(FATAL_ERROR "Includes that climb back up between the folders of src/app:\n${errores}")
endif()
message(STATUS "src/app: every include points to the same folder or a lower layer")

# Fails when a file of src/ includes a header by a path that climbs ("..").
# Each library sees only its own folder and the layers it links; a climbing
# path would reach past that wall (nec/../evaluation/... compiles otherwise).
#   cmake -DSOURCE_DIR=<root> -DSTAMP=<file> -P tools/check_includes.cmake
file(GLOB_RECURSE files "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h")
set(found "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\.[/\\\\]")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
    string(APPEND found "\n  ${name}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "An include climbs out of its layer with \"..\"; include by the library's folder name "
                      "instead (\"nec/deck_builder.h\"):${found}")
endif()
file(TOUCH "${STAMP}")

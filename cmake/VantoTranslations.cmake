# vanto_add_translations(TARGET TS file.ts DIRS dir... [EXCLUDE regex])
# The texts of the sources under DIRS go into the .ts (refreshed by the
# target update_translations); the .qm built from it becomes the resource
# :/translations/<name>.qm of TARGET. The list of sources is written beside
# the build, so the completeness test reads the same sources as lupdate.
function(vanto_add_translations target)
  cmake_parse_arguments(ARG "" "TS;EXCLUDE" "DIRS" ${ARGN})
  set(globs)
  foreach(dir ${ARG_DIRS})
    list(APPEND globs ${dir}/*.cpp ${dir}/*.h)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  list(SORT sources)
  # Texts no longer in the sources are dropped, not kept as obsolete.
  qt_add_translations(${target}
    TS_FILES ${ARG_TS}
    SOURCES ${sources}
    RESOURCE_PREFIX /translations
    LUPDATE_OPTIONS -no-obsolete -locations relative)
  get_filename_component(name ${ARG_TS} NAME_WE)
  set(list_file ${CMAKE_BINARY_DIR}/translations/${name}.sources)
  string(REPLACE ";" "\n" lines "${sources}")
  file(WRITE ${list_file} "${lines}\n")
  set_property(GLOBAL APPEND PROPERTY VANTO_TRANSLATIONS "${ARG_TS}=${list_file}")
endfunction()

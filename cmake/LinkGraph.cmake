# Writes the link graph of every target of the project, as CMake itself resolves it, for the
# layer test (tests/layers/LayerTest.cpp): one line per target,
#   <target> TAB <source folder> TAB <linked items, ;-separated>
# Variables are already expanded, link_libraries() has reached LINK_LIBRARIES, and the file is
# written at generate time so generator expressions ($<BUILD_INTERFACE:…>, …) are evaluated.

function(tristack_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    tristack_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# tristack_write_link_graph(FILE): call once, at the end of the top CMakeLists.txt.
function(tristack_write_link_graph file)
  tristack_collect_targets(${CMAKE_SOURCE_DIR} targets)
  set(content "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(dir ${target} SOURCE_DIR)
    if(type STREQUAL "INTERFACE_LIBRARY")
      set(links "$<TARGET_GENEX_EVAL:${target},$<TARGET_PROPERTY:${target},INTERFACE_LINK_LIBRARIES>>")
    else()
      set(links "$<TARGET_GENEX_EVAL:${target},$<TARGET_PROPERTY:${target},LINK_LIBRARIES>>")
    endif()
    string(APPEND content "${target}\t${dir}\t${links}\n")
  endforeach()
  file(GENERATE OUTPUT ${file} CONTENT "${content}")
endfunction()

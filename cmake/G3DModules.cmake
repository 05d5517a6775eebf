# How the modules see each other's headers. Every source includes a header by its
# module's folder ("graph3d/Graph3D.h"), and a target sees only the folders of itself and
# of what it links: the source root is never an include path. So a header included
# against the direction of the modules (an app header from graph3d, graph3d from
# platform, elements or properties, Qt from elements) is not found and the build fails.

# g3d_module_headers(target folder [PRIVATE]): the target's sources (and, unless
# PRIVATE, its users) include the files of `folder` as "folder/Name.h". A folder in the
# build tree holds one link named `folder` to the sources, and that folder is the
# include path.
function(g3d_module_headers target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    if(ARGV2 STREQUAL "PRIVATE")
        target_include_directories(${target} PRIVATE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# g3d_wrap_ui(target folder files...): uic compiles each Qt Designer file into
# <target's binary folder>/ui/<folder>/ui_<name>.h, which the target and its users include
# as "folder/ui_<name>.h". The generated headers are named outputs of the build, the same
# under every generator; AUTOUIC stays off for the target.
function(g3d_wrap_ui target folder)
    set(root ${CMAKE_CURRENT_BINARY_DIR}/ui)
    file(MAKE_DIRECTORY ${root}/${folder})
    set(headers "")
    foreach(ui ${ARGN})
        get_filename_component(name ${ui} NAME_WE)
        get_filename_component(input ${ui} ABSOLUTE)
        set(header ${root}/${folder}/ui_${name}.h)
        add_custom_command(OUTPUT ${header}
            COMMAND Qt6::uic -o ${header} ${input}
            MAIN_DEPENDENCY ${input}
            COMMENT "uic ${ui}"
            VERBATIM)
        list(APPEND headers ${header})
    endforeach()
    target_sources(${target} PRIVATE ${headers})
    target_include_directories(${target} PUBLIC ${root})
    set_target_properties(${target} PROPERTIES AUTOUIC OFF)
endfunction()

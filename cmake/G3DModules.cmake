# How the modules see each other's headers. Every source includes a header by its
# module's folder ("graph3d/Graph3D.h"), and a target sees only the folders of itself and
# of what it links: the source root is never an include path. So a header included
# against the direction of the modules (an app header from graph3d, graph3d from
# platform, elements or properties, Qt from elements) is not found and the build fails.

# g3d_module_headers(target folder [PRIVATE]): the target's sources (and, unless
# PRIVATE, its users) include the files of `folder` as "folder/Name.h". A folder in the
# build tree holds one link named `folder` to the sources, and that folder is the
# include path. The target is also built with the project's options (g3d_options: the
# standard, the warnings, the sanitizers when on), which its users get too unless PRIVATE,
# since its headers are written in that standard.
function(g3d_module_headers target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    if(ARGV2 STREQUAL "PRIVATE")
        target_include_directories(${target} PRIVATE ${root})
        target_link_libraries(${target} PRIVATE g3d_options)
    else()
        target_include_directories(${target} PUBLIC ${root})
        target_link_libraries(${target} PUBLIC g3d_options)
    endif()
endfunction()

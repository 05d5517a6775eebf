# Reads the includes of every source of the modules and fails on one against their
# direction: app -> graph3d -> picture -> platform, elements; tools -> picture; app, tools
# -> properties -> elements; language (the language of the texts) is below all but
# elements, which includes nothing of Qt; the picture and the render tool include no
# widget (no header of Qt Widgets, no control of the platform). The include paths already
# stop a wrong "module/Name.h"; this also stops what they cannot see, a path that climbs
# out of its folder ("../app/MainUnit.h") and finds the file next door, and a header of
# Qt, which every module sees.
#   cmake -DSOURCE_DIR=<source root> -DWIDGETS_DIR=<Qt Widgets' headers> -P IncludeDirection.cmake
cmake_minimum_required(VERSION 3.25)

set(modules language elements properties platform picture graph3d app tools)
set(may_include_language language)
set(may_include_elements elements)
set(may_include_properties properties elements language)
set(may_include_platform platform language)
set(may_include_picture picture platform elements language)
set(may_include_graph3d graph3d picture platform elements language)
set(may_include_app app graph3d picture properties platform elements language)
set(may_include_tools tools picture properties platform elements language)
# The modules that draw without a widget.
set(widgetless picture tools)
set(widget_headers platform/CustomControl.h)

set(faults "")
foreach(module ${modules})
    file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${module}/*.h ${SOURCE_DIR}/${module}/*.cpp)
    foreach(source ${sources})
        file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line ${includes})
            if(NOT line MATCHES "#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
                continue()
            endif()
            set(path ${CMAKE_MATCH_2})
            set(top "")
            if(path MATCHES "^([^/]+)/")
                set(top ${CMAKE_MATCH_1})
            endif()
            if(path MATCHES "(^|/)\\.\\.(/|$)")
                list(APPEND faults "${source}: \"${path}\" climbs out of its folder")
            elseif(top IN_LIST modules)
                if(NOT top IN_LIST may_include_${module})
                    list(APPEND faults "${source}: \"${path}\" (${module} may include ${may_include_${module}})")
                endif()
            elseif(module STREQUAL "elements" AND path MATCHES "^Q")
                list(APPEND faults "${source}: <${path}> (elements includes nothing of Qt)")
            endif()
            if(module IN_LIST widgetless AND (path IN_LIST widget_headers OR EXISTS ${WIDGETS_DIR}/${path}))
                list(APPEND faults "${source}: \"${path}\" (${module} includes no widget)")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "includes against the direction of the modules:\n  ${text}")
endif()
list(LENGTH modules count)
message(STATUS "the includes of ${count} modules follow their direction")

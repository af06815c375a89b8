# Stages the run-time files beside the executable, so build/arcview started in build/ finds
# shaders/ and fonts/ by the same relative paths as an installed tree.
set(ARCVIEW_SHADERS point.vert point.frag curve.vert arc.frag detail.comp curve_starts.comp curve_lines.comp
                    degrees.glsl                     box_lines.comp line.vert
                    line.frag mark.vert mark.geom mark.frag mark_outline.frag grid.vert grid.frag triad.vert triad.frag)

set(arcview_font_is_system OFF)
if(ARCVIEW_FONT)
  set(arcview_font_source ${ARCVIEW_FONT})
elseif(EXISTS ${PROJECT_SOURCE_DIR}/fonts/MiSans-Regular.ttf)
  set(arcview_font_source ${PROJECT_SOURCE_DIR}/fonts/MiSans-Regular.ttf)
else()
  set(arcview_font_is_system ON)
  # Latin, digits and CJK in one free collection; Droid Sans Fallback would lose every digit
  find_file(ARCVIEW_FALLBACK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy
            DOC "WenQuanYi Micro Hei, the font staged when none is supplied")
  if(NOT ARCVIEW_FALLBACK_FONT)
    message(FATAL_ERROR "No font: install fonts-wqy-microhei or set ARCVIEW_FONT")
  endif()
  set(arcview_font_source ${ARCVIEW_FALLBACK_FONT})
endif()

set(staged)
foreach(shader ${ARCVIEW_SHADERS})
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/shaders/${shader}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/shaders/${shader}
            ${PROJECT_BINARY_DIR}/shaders/${shader}
    DEPENDS ${PROJECT_SOURCE_DIR}/shaders/${shader})
  list(APPEND staged ${PROJECT_BINARY_DIR}/shaders/${shader})
endforeach()
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/fonts/MiSans-Regular.ttf
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${arcview_font_source}
          ${PROJECT_BINARY_DIR}/fonts/MiSans-Regular.ttf
  DEPENDS ${arcview_font_source})
list(APPEND staged ${PROJECT_BINARY_DIR}/fonts/MiSans-Regular.ttf)
add_custom_target(assets ALL DEPENDS ${staged})

// Every text the control panel draws, each named once. The font's glyph set is built from this
// list, so a new label brings its characters with it: add it here, and nowhere else.
// Widget labels keep the interface library's "##": what follows is an identifier, not shown.
#pragma once

#define ARCVIEW_PANEL_TEXTS(TEXT)                                           \
    TEXT(title, "控制面板")                                                  \
    TEXT(backgroundColor, "背景颜色")                                        \
    TEXT(cameraDistance, "相机距离")                                         \
    TEXT(resetDistance, "重置相机距离")                                      \
    TEXT(resetView, "重置相机视角")                                          \
    TEXT(arcShape, "圆弧形状")                                               \
    TEXT(radiusCaption, "圆弧半径：")                                        \
    TEXT(radiusSlider, "##圆弧半径：")                                       \
    TEXT(radiusReset, "重置##radius")                                        \
    TEXT(startAngleCaption, "起始角度：")                                    \
    TEXT(startAngleSlider, "##起始角度：")                                   \
    TEXT(startAngleReset, "重置##startAngle")                                \
    TEXT(sweepAngleCaption, "扫过角度：")                                    \
    TEXT(sweepAngleSlider, "##扫过角度：")                                   \
    TEXT(sweepAngleReset, "重置##sweepAngle")                                \
    TEXT(frameRate, "Application average %.3f ms/frame (%.1f FPS)")          \
    TEXT(placement, "圆弧位置")                                              \
    TEXT(centerCaption, "圆心：")                                            \
    TEXT(centerField, "##圆心：")                                            \
    TEXT(centerReset, "重置##center")                                        \
    TEXT(tiltCaption, "倾角：")                                              \
    TEXT(tiltSlider, "##倾角：")                                             \
    TEXT(tiltReset, "重置##tilt")                                            \
    TEXT(azimuthCaption, "方位角：")                                         \
    TEXT(azimuthSlider, "##方位角：")                                        \
    TEXT(azimuthReset, "重置##azimuth")                                      \
    TEXT(measurements, "测量结果")                                           \
    TEXT(filesSection, "文件")                                               \
    TEXT(fileLine, "%s：%d 条圆弧")                                          \
    TEXT(fileGone, "文件已不存在，显示的是最后读到的圆弧")                   \
    TEXT(reloadFiles, "重新加载")                                            \
    TEXT(skippedLine, "略去 %s")                                             \
    TEXT(showContext, "显示图纸中的线条")                                    \
    TEXT(frameView, "适合视图")                                              \
    TEXT(exportJson, "导出 JSON")                                            \
    TEXT(exportedLine, "已导出 %s")                                          \
    TEXT(notExportedLine, "无法导出 %s：%s")                                 \
    TEXT(editedWarning, "此文件有修改：重新加载会用文件里的圆弧替换它们")    \
    TEXT(arcFilter, "筛选##arcs")                                            \
    TEXT(arcList, "##arcList")                                               \
    TEXT(arcRow, "%s  半径 %.6g  扫过 %.6g°")                                \
    TEXT(rectangleLine, "矩形：宽 %.6g，高 %.6g，面积 %.6g")                 \
    TEXT(cornerLine, "角点 %d：(%.10g, %.10g, %.10g)")                       \
    TEXT(startPointLine, "起点：(%.10g, %.10g, %.10g)")                      \
    TEXT(endPointLine, "终点：(%.10g, %.10g, %.10g)")                        \
    TEXT(lengthsLine, "弦长 %.6g，弧长 %.6g，%d 段")                         \
    TEXT(directionLine, "方向：%s")                                          \
    TEXT(counterClockwise, "绕法线逆时针")                                   \
    TEXT(clockwise, "绕法线顺时针")                                          \
    TEXT(noDirection, "无（扫过角度为 0）")                                  \
    TEXT(copyJson, "复制 JSON")                                              \
    TEXT(noSelection, "点击一条圆弧以查看它的测量结果")                      \
    TEXT(nameLine, "名称：%s")                                               \
    TEXT(sourceLine, "来源：%s 第 %d 行，%s")                                \
    TEXT(handleLine, "句柄：%s")                                             \
    TEXT(layerLine, "图层：%s")                                              \
    TEXT(blockLine, "块：%s")                                                \
    TEXT(saveImage, "保存图片")                                              \
    TEXT(exportHint, "F12：保存场景图片")                                     \
    TEXT(savedLine, "已保存 %s")                                             \
    TEXT(notSavedLine, "无法保存 %s：%s")                                  \
    /* the references: grid, triad and the point under the cursor */       \
    TEXT(showGrid, "网格 (G)")                                              \
    TEXT(showAxes, "坐标轴")                                                \
    TEXT(gridSpacingLine, "网格间距：%g")                                   \
    TEXT(cursorCaption, "光标：")                                           \
    TEXT(cursorField, "##cursor")                                           \
    TEXT(cursorPoint, "%.6g, %.6g, %.6g")                                   \
    TEXT(cursorPolarLine, "角度 %.4f°，距圆心 %.6g")                        \
    TEXT(cursorOffPlane, "光标不在参考平面上")                              \
    TEXT(axisX, "X")                                                        \
    TEXT(axisY, "Y")                                                        \
    TEXT(axisZ, "Z")

namespace panelText {
#define ARCVIEW_PANEL_TEXT_NAME(name, text) inline constexpr const char name[] = text;
ARCVIEW_PANEL_TEXTS(ARCVIEW_PANEL_TEXT_NAME)
#undef ARCVIEW_PANEL_TEXT_NAME

#define ARCVIEW_PANEL_TEXT_ENTRY(name, text) name,
inline constexpr const char* all[] = {ARCVIEW_PANEL_TEXTS(ARCVIEW_PANEL_TEXT_ENTRY)};
#undef ARCVIEW_PANEL_TEXT_ENTRY
} // namespace panelText

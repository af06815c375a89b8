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
    TEXT(pickArcToEdit, "选择一条圆弧以编辑")                                \
    TEXT(frameRate, "Application average %.3f ms/frame (%.1f FPS)")          \
    TEXT(frameRateIdle, "空闲")                                              \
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
    TEXT(fileFolderTip, "文件夹：%s")                                        \
    TEXT(fileList, "##fileList")                                             \
    TEXT(fileGone, "文件已不存在，显示的是最后读到的圆弧")                   \
    TEXT(reloadFiles, "重新加载")                                            \
    TEXT(skippedLine, "略去 %s")                                             \
    TEXT(problemArcsLine, "%d 条圆弧有问题")                                 \
    TEXT(problemsLine, "问题：%s")                                           \
    TEXT(showContext, "显示图纸中的线条")                                    \
    TEXT(showAllCentres, "显示全部圆心")                                     \
    TEXT(frameView, "适合视图")                                              \
    TEXT(exportJson, "导出 JSON")                                            \
    TEXT(notExportedLine, "无法导出 %s：%s")                                 \
    /* the question before quitting with edits not exported */            \
    TEXT(unexportedTitle, "有未导出的修改")                                  \
    TEXT(quitExport, "导出")                                                 \
    TEXT(quitDiscard, "放弃")                                                \
    TEXT(quitCancel, "取消")                                                 \
    TEXT(editedWarning, "此文件有修改：重新加载会用文件里的圆弧替换它们")    \
    TEXT(stepSlider, "步骤")                                                 \
    TEXT(stepValue, "%lld：%s")                                              \
    TEXT(stepValueBare, "%lld")                                              \
    TEXT(onlyThisStep, "只看此步")                                           \
    /* a file's layers, each with a checkbox, and what its drawing hides at start */ \
    TEXT(layerRow, "图层 %s：%d 条圆弧")                                     \
    TEXT(noLayerRow, "无图层：%d 条圆弧")                                    \
    TEXT(showHiddenAtStart, "显示图纸隐藏的 %d 条圆弧")                      \
    TEXT(unitsLine, "单位：%s")                                              \
    TEXT(arcFilter, "筛选##arcs")                                            \
    TEXT(arcList, "##arcList")                                               \
    TEXT(arcRow, "%s  半径 %.6g  扫过 %.6g°")                                \
    TEXT(queryMatches, "符合条件：%zu / %zu 条圆弧")                         \
    TEXT(rectangleLine, "矩形：宽 %.6g，高 %.6g，面积 %.6g")                 \
    TEXT(cornerLine, "角点 %d：(%.*g, %.*g, %.*g)")                          \
    TEXT(startPointLine, "起点：(%.*g, %.*g, %.*g)")                         \
    TEXT(endPointLine, "终点：(%.*g, %.*g, %.*g)")                           \
    TEXT(lengthsLine, "弦长 %.6g，弧长 %.6g，%d 段")                         \
    TEXT(directionLine, "方向：%s")                                          \
    TEXT(riseLine, "螺旋线升高 %.6g（沿法线）")                              \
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
    TEXT(notSavedLine, "无法保存 %s：%s")                                 \
    /* where exports go, and where the last one went */                   \
    TEXT(savedCaption, "已保存")                                             \
    TEXT(savedPathField, "##savedPath")                                      \
    TEXT(exportedCaption, "已导出")                                          \
    TEXT(exportedPathField, "##exportedPath")                                \
    TEXT(exportFolderCaption, "保存到：")                                    \
    TEXT(exportFolderField, "##exportFolder")                                \
    TEXT(exportFolderHint, "工作目录")                                       \
    TEXT(exportFolderUnwritable, "无法写入此文件夹")                         \
    /* the views: projection and standard views, beside the camera's resets */ \
    TEXT(viewCombo, "##view")                                                \
    TEXT(viewPerspective, "视图：透视")                                       \
    TEXT(viewOrthographic, "视图：正交")                                      \
    TEXT(twoDMode, "二维")                                                    \
    TEXT(perspectiveItem, "透视投影  O")                                      \
    TEXT(orthographicItem, "正交投影  O")                                     \
    TEXT(topView, "俯视  7")                                                  \
    TEXT(frontView, "前视  1")                                                \
    TEXT(rightView, "右视  3")                                                \
    TEXT(bottomView, "仰视  Ctrl+7")                                          \
    TEXT(backView, "后视  Ctrl+1")                                            \
    TEXT(leftView, "左视  Ctrl+3")                                            \
    TEXT(isometricView, "等轴测  9")                                          \
    TEXT(arcPlaneView, "圆弧平面  0")                                        \
    /* how to use the viewer: the tooltip of every slider and the help overlay's rows */ \
    TEXT(typeValueTip, "Ctrl+单击（或双击）可输入数值")                     \
    TEXT(helpTitle, "按键与鼠标（F1 或 ? 关闭）")                           \
    TEXT(helpOrbitKeys, "左键拖动")                                         \
    TEXT(helpOrbit, "绕视点旋转相机")                                       \
    TEXT(helpPanKeys, "中键拖动")                                           \
    TEXT(helpPan, "平移场景")                                               \
    TEXT(helpTwoDKeys, "二维 (视图菜单)")                                   \
    TEXT(helpTwoD, "俯视等平面视图的正交投影：左键拖动平移，显示网格")    \
    TEXT(helpTwoDOrbitKeys, "Shift+左键拖动")                               \
    TEXT(helpTwoDOrbit, "二维时旋转相机，并退出二维")                       \
    TEXT(helpWheelKeys, "滚轮")                                             \
    TEXT(helpWheel, "缩放视野，到头后移近或移远相机")                       \
    TEXT(helpPickKeys, "单击圆弧")                                          \
    TEXT(helpPick, "选中它；单击空白处取消选中")                            \
    TEXT(helpStepKeys, "Tab / Shift+Tab")                                   \
    TEXT(helpStep, "选中下一条或上一条圆弧；输入数值时到下一个或上一个字段") \
    TEXT(helpStepsKeys, "[ / ]")                                            \
    TEXT(helpSteps, "显示上一步或下一步")                                   \
    TEXT(helpStepSliderKeys, "步骤 / 只看此步")                             \
    TEXT(helpStepSlider, "选择显示到哪一步，或只显示这一步")                \
    TEXT(helpLayersKeys, "图层复选框")                                      \
    TEXT(helpLayers, "显示或隐藏文件中这一图层的圆弧")                      \
    TEXT(helpFrameKeys, "F")                                                \
    TEXT(helpFrame, "适合视图：选中的圆弧，或全部")                         \
    TEXT(helpExportKeys, "F12")                                             \
    TEXT(helpExport, "保存场景图片")                                        \
    TEXT(helpProjectionKeys, "O")                                           \
    TEXT(helpProjection, "透视投影与正交投影互换")                          \
    TEXT(helpViewKeys, "7 / 1 / 3")                                         \
    TEXT(helpView, "俯视 / 前视 / 右视")                                    \
    TEXT(helpOppositeViewKeys, "Ctrl+7 / Ctrl+1 / Ctrl+3")                  \
    TEXT(helpOppositeView, "仰视 / 后视 / 左视")                            \
    TEXT(helpIsometricKeys, "9")                                            \
    TEXT(helpIsometric, "等轴测视图（退出二维）")                           \
    TEXT(helpPlaneViewKeys, "0")                                            \
    TEXT(helpPlaneView, "正对选中圆弧的平面")                               \
    TEXT(helpGridKeys, "G")                                                 \
    TEXT(helpGrid, "显示或隐藏网格")                                        \
    TEXT(helpMeasureKeys, "M 或 测量 (M)")                                  \
    TEXT(helpMeasure, "开始或退出测量")                                     \
    TEXT(helpMeasureClickKeys, "测量时单击")                                \
    TEXT(helpMeasureClick, "取最近的起点，终点，中点，圆心或弧上点；2 点量距离，3 点量角度") \
    TEXT(helpMeasureEscapeKeys, "测量时 Esc")                               \
    TEXT(helpMeasureEscape, "去掉测量的点；没有点时退出测量")                 \
    TEXT(helpSliderKeys, "单击或拖动滑块")                                  \
    TEXT(helpSlider, "设为所点的值")                                        \
    TEXT(helpTypeKeys, "Ctrl+单击或双击滑块")                               \
    TEXT(helpType, "输入数值：Enter 确认，Esc 取消")                        \
    TEXT(helpDropKeys, "拖入文件")                                          \
    TEXT(helpDrop, "打开 JSON 或 DXF 文件")                                 \
    TEXT(helpHelpKeys, "F1 或 ?")                                           \
    TEXT(helpHelp, "显示或关闭本帮助")                                      \
    TEXT(helpEscapeKeys, "Esc")                                             \
    TEXT(helpEscape, "关闭本帮助；没有帮助时退出程序，有未导出的修改时先问") \
    /* --compare: what differs between two files */                        \
    TEXT(compareSection, "比较")                                             \
    TEXT(compareCounts, "相同 %zu，修改 %zu，只在 A %zu，只在 B %zu")       \
    TEXT(compareList, "##compareList")                                      \
    TEXT(compareChangedRow, "修改 %s：圆心移动 %.4g，半径 %+.4g，扫过 %+.4g°%s") \
    TEXT(compareReversed, "，逆向")                                          \
    TEXT(compareOnlyARow, "只在 A：%s")                                      \
    TEXT(compareOnlyBRow, "只在 B：%s")                                      \
    /* the references: grid, triad and the point under the cursor */       \
    TEXT(showGrid, "网格 (G)")                                              \
    TEXT(showAxes, "坐标轴")                                                \
    TEXT(gridSpacingLine, "网格间距：%g")                                   \
    TEXT(cursorCaption, "光标：")                                           \
    TEXT(cursorField, "##cursor")                                           \
    TEXT(cursorPoint, "%.*g, %.*g, %.*g")                                   \
    TEXT(cursorPlaneCaption, "光标 (%s, %s)：")                              \
    TEXT(cursorPlanePoint, "%.*g, %.*g")                                     \
    TEXT(cursorPolarLine, "角度 %.4f°，距圆心 %.6g")                        \
    TEXT(cursorOffPlane, "光标不在参考平面上")                              \
    /* the measuring mode (M): its switch, the snap under the cursor and the ruler's figures */ \
    TEXT(measureToggle, "测量 (M)")                                         \
    TEXT(measureModeToggle, "测量 (M)##mode")                               \
    TEXT(measureHint, "单击圆弧上的点：2 点量距离，3 点量角度")             \
    TEXT(measureSnapLine, "捕捉：%s")                                       \
    TEXT(snapNone, "无")                                                    \
    TEXT(snapStart, "起点")                                                 \
    TEXT(snapEnd, "终点")                                                   \
    TEXT(snapMiddle, "中点")                                                \
    TEXT(snapCentre, "圆心")                                                \
    TEXT(snapCurve, "弧上最近点")                                           \
    TEXT(rulerPointCaption, "点 %d：")                                      \
    TEXT(rulerDistanceCaption, "距离 %d-%d：")                              \
    TEXT(rulerPartsCaption, "分量 %d-%d：")                                 \
    TEXT(rulerAngleCaption, "角度 1-2-3 (°)：")                            \
    TEXT(rulerNoAngle, "角度 1-2-3：无（点重合）")                        \
    TEXT(rulerPlaneNote, "平面视图：点投影到视图平面上测量")                \
    TEXT(rulerField, "##ruler%d")                                           \
    TEXT(rulerPointLabel, "%d")                                             \
    TEXT(rulerLengthLabel, "%.6g")                                          \
    TEXT(rulerAngleLabel, "%.6g°")                                          \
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

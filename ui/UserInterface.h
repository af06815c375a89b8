// The interface library's context, its GLFW and OpenGL 3 backends, and its frame.
#pragma once

#include <string>

#include <imgui.h>

#include "render/Gl.h"
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "ui/Font.h"
#include "ui/PanelLook.h"

// Creates the context with its configuration and dark style, starts both backends, adds the
// panel's font from fontPath with the glyphs of glyphs, built by fontBuilder (null: the
// library's default builder), and uploads its texture; font and style are scaled by the
// window's content scale. A font that cannot be used is reported in one line on standard
// error, and the library's default font is used. look keeps what they were built from, for a
// rebuild when the content scale changes; it must outlive the interface.
ImGuiIO& setUpUserInterface(GLFWwindow* window, PanelLook& look, const std::string& fontPath,
                            const ImFontBuilderIO* fontBuilder, GlyphSet glyphs);

// The three steps of setUpUserInterface, in order, for timing them apart: the context and the
// backends; the font's atlas; its upload (with the interface's own shaders), after which the
// atlas's build data is freed. With no window (a picture drawn without one) only the OpenGL 3
// backend is started and the content scale is 1.
ImGuiIO& createUserInterface(GLFWwindow* window, PanelLook& look);
void buildPanelFont(ImGuiIO& io, PanelLook& look, const std::string& fontPath, const ImFontBuilderIO* fontBuilder,
                    GlyphSet glyphs);
void uploadPanelFont(ImGuiIO& io);
// What the frame's input gives the panel beyond what the backend reads: where the first press
// since the last frame was (the library reads the pointer only once a frame, and would put the
// press where the pointer went after it), and whether keys may reach it (a field was active or
// a popup open at the last frame; otherwise its keyboard navigation is off and Tab is not its).
struct PanelInput {
    bool pressed = false;
    float pressX = 0.0f, pressY = 0.0f; // window cursor coordinates
    bool keys = true;
};
// Takes the characters the scene and its files name that the font lacks, for the next frame's
// font (look.glyphsChanged); up to DocumentGlyphs::kMaxGlyphs, past which one line says so.
void notePanelGlyphs(PanelLook& look, const SceneContent& scene, const OpenFiles& files);
// Rebuilds font and style first when the window's content scale has changed (look.scaleChanged),
// and the font alone when it lacks characters the files name (look.glyphsChanged): between
// frames, where the library allows its atlas to change.
void beginUserInterfaceFrame(PanelLook& look, const PanelInput& input = {});
// The font's rebuild of beginUserInterfaceFrame alone, for frames drawn with no window.
void refreshPanelFont(PanelLook& look);
// A frame of an interface set up with no window: a display of width x height pixels, one pixel
// per unit, a frame time of 1/60 s and no input, so that every such frame is drawn alike.
void beginWindowlessInterfaceFrame(int width, int height);
// Draws the interface over the scene, then any platform windows it has.
void renderUserInterface(ImGuiIO& io);
// What the interface last rendered, as a number: two frames of equal digests drew the same
// panel. For the end-to-end tests, which tell from it the frame a click first showed in.
long renderedInterfaceDigest();
// Ends a frame without drawing it: the interface has laid itself out for the next one all the same.
void endUndrawnUserInterfaceFrame();
void shutDownUserInterface();

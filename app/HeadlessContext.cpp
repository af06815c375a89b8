#include "app/HeadlessContext.h"

#include <cstdio>
#include <cstring>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace {
std::string withError(const char* what)
{
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " (EGL error " + code + ")";
}

bool hasClientExtension(const char* name)
{
    // with no display, EGL lists the extensions of the library itself
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (extensions == nullptr)
        return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at != nullptr; at = std::strstr(at + 1, name)) {
        if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0'))
            return true;
    }
    return false;
}

EGLDisplay openSurfacelessDisplay(std::string& why)
{
    const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr || !hasClientExtension("EGL_MESA_platform_surfaceless")) {
        why = "EGL has no surfaceless platform (is Mesa's libegl-mesa0 installed?)";
        return EGL_NO_DISPLAY;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        why = withError("EGL cannot open its surfaceless display");
        return EGL_NO_DISPLAY;
    }
    EGLint major = 0, minor = 0;
    if (eglInitialize(display, &major, &minor) != EGL_TRUE) {
        why = withError("EGL cannot start its surfaceless display");
        return EGL_NO_DISPLAY;
    }
    return display;
}

EGLContext createCoreContext(EGLDisplay display, std::string& why)
{
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
        why = withError("EGL offers no desktop OpenGL");
        return EGL_NO_CONTEXT;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 4, EGL_CONTEXT_MINOR_VERSION, 5,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    // no config: nothing is drawn to a surface (EGL_KHR_no_config_context, which Mesa has)
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT)
        why = withError("EGL gives no OpenGL 4.5 core context");
    return context;
}
} // namespace

HeadlessContext::HeadlessContext()
{
    display = openSurfacelessDisplay(why);
    if (display == EGL_NO_DISPLAY)
        return;
    context = createCoreContext(display, why);
    if (context == EGL_NO_CONTEXT)
        return;
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE)
        why = withError("EGL cannot make its context current without a surface");
}

HeadlessContext::~HeadlessContext()
{
    if (display == EGL_NO_DISPLAY)
        return;
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context != EGL_NO_CONTEXT)
        eglDestroyContext(display, context);
    eglTerminate(display);
    // the library keeps state for each thread that used it until told otherwise
    eglReleaseThread();
}

GLADloadfunc HeadlessContext::loader()
{
    return reinterpret_cast<GLADloadfunc>(eglGetProcAddress);
}

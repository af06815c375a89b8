/* Preloaded into a viewer under benchmark, never linked into one: it wraps glfwSwapBuffers to
 * time the first presented frame and the mean frame after a warm-up, writes both to the file
 * named by ARCVIEW_BENCH_OUT and asks the window to close after ARCVIEW_BENCH_FRAMES frames.
 * Times are CLOCK_MONOTONIC seconds, so the caller can subtract its own start time. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct GLFWwindow GLFWwindow;

enum { kWarmupFrames = 100 };

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

void glfwSwapBuffers(GLFWwindow* window)
{
    static void (*realSwap)(GLFWwindow*);
    static void (*setShouldClose)(GLFWwindow*, int);
    static long frames, limit;
    static double firstFrame, warm;
    if (realSwap == NULL) {
        realSwap = (void (*)(GLFWwindow*))dlsym(RTLD_NEXT, "glfwSwapBuffers");
        setShouldClose = (void (*)(GLFWwindow*, int))dlsym(RTLD_NEXT, "glfwSetWindowShouldClose");
        const char* frameLimit = getenv("ARCVIEW_BENCH_FRAMES");
        limit = frameLimit ? atol(frameLimit) : 0;
    }
    realSwap(window);
    const double t = now();
    if (++frames == 1)
        firstFrame = t;
    if (frames == kWarmupFrames)
        warm = t;
    if (limit > kWarmupFrames && frames == limit) {
        const char* path = getenv("ARCVIEW_BENCH_OUT");
        FILE* out = path ? fopen(path, "w") : NULL;
        if (out != NULL) {
            fprintf(out, "%.9f %.9f\n", firstFrame, (t - warm) / (double)(limit - kWarmupFrames));
            fclose(out);
        }
        setShouldClose(window, 1);
    }
}

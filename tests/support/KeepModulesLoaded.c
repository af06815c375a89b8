/* Linked into sanitizer builds only. The GL driver and the X libraries are unloaded by
 * glfwTerminate, and a leak inside an unloaded module is reported with no module name, so no
 * suppression can name it. Keeping every module mapped until exit lets the leak report say
 * which library a leak belongs to. */
int dlclose(void* handle)
{
    (void)handle;
    return 0;
}

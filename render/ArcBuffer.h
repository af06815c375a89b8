// Every arc of the scene on the GPU as one buffer of records and one of draw commands: the
// curves in one indirect multi-draw, the rectangles in one instanced draw, and any single arc
// again on its own (the highlight). Owns its three GL objects.
#pragma once

#include <vector>

#include "render/ArcRecords.h"
#include "render/Gl.h"

class ArcBuffer {
public:
    // Makes no GL call; the GL objects are created at the first upload.
    ArcBuffer() = default;
    ~ArcBuffer();
    ArcBuffer(const ArcBuffer&) = delete;
    ArcBuffer& operator=(const ArcBuffer&) = delete;

    // Replaces every record and command; commands[i] draws records[i].
    void upload(const std::vector<ArcRecord>& records, const std::vector<DrawCommand>& commands);
    // Replaces records and commands from first on, which must lie within those uploaded.
    void update(std::size_t first, const std::vector<ArcRecord>& records, const std::vector<DrawCommand>& commands);
    // Replaces every command, keeping the records: the same arcs in other detail.
    void updateCommands(const std::vector<DrawCommand>& commands);
    std::size_t size() const { return drawn.size(); }
    // the commands as last given from the CPU; a pass on the GPU may since have set the counts
    const std::vector<DrawCommand>& drawCommands() const { return drawn; }

    // Under a program of shaders/arc.vert: every curve, as line strips.
    void drawArcs() const;
    void drawArc(std::size_t i) const;
    // Under shaders/box.vert: every rectangle, as four lines each.
    void drawBoxes() const;
    void drawBox(std::size_t i) const;

    GLuint vao = 0;
    GLuint records = 0;
    GLuint commands = 0;

private:
    void create();
    // a copy of the commands, for drawing one arc with the count its command gives
    std::vector<DrawCommand> drawn;
};

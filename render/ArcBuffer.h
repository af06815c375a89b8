// Every arc of the scene on the GPU as one storage buffer of records and one of draw commands,
// whose counts say how many points each curve takes (chosen by the CPU or a pass on the GPU);
// the shaders make the arcs' lines and marks from them; and of a scene with helices, each arc's
// rise, in a third buffer that no other scene pays for. Owns its GL buffers.
#pragma once

#include <vector>

#include "render/ArcRecords.h"
#include "render/Gl.h"

class ArcBuffer {
public:
    // Makes no GL call; the buffers are created at the first upload.
    ArcBuffer() = default;
    ~ArcBuffer();
    ArcBuffer(const ArcBuffer&) = delete;
    ArcBuffer& operator=(const ArcBuffer&) = delete;

    // Replaces every record and command; commands[i] is for records[i].
    void upload(const std::vector<ArcRecord>& records, const std::vector<DrawCommand>& commands);
    // Replaces records and commands from first on, which must lie within those uploaded.
    void update(std::size_t first, const std::vector<ArcRecord>& records, const std::vector<DrawCommand>& commands);
    // Replaces every command, keeping the records: the same arcs in other detail.
    void updateCommands(const std::vector<DrawCommand>& commands);
    // Replaces every arc's rise along its normal (rises[i] for records[i]); none: no arc rises,
    // and the buffer is given back.
    void holdRises(const std::vector<double>& rises);
    std::size_t size() const { return count; }
    // The commands as the GPU holds them, with what a pass there wrote.
    std::vector<DrawCommand> readCommands() const;

    GLuint records = 0;
    GLuint commands = 0;
    // floats, one an arc; 0 while no arc rises
    GLuint rises = 0;

private:
    std::size_t count = 0;
};

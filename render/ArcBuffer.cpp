#include "render/ArcBuffer.h"

namespace {
template <class T>
GLsizeiptr bytesOf(const std::vector<T>& items)
{
    return static_cast<GLsizeiptr>(items.size() * sizeof(T));
}

// a buffer of no bytes cannot be bound as storage
template <class T>
void replace(GLuint buffer, const std::vector<T>& items)
{
    const T none{};
    glNamedBufferData(buffer, items.empty() ? sizeof(T) : bytesOf(items), items.empty() ? &none : items.data(),
                      GL_STATIC_DRAW);
}
} // namespace

ArcBuffer::~ArcBuffer()
{
    if (records != 0)
        glDeleteBuffers(1, &records);
    if (commands != 0)
        glDeleteBuffers(1, &commands);
    if (rises != 0)
        glDeleteBuffers(1, &rises);
}

void ArcBuffer::holdRises(const std::vector<double>& arcRises)
{
    if (arcRises.empty()) {
        if (rises != 0)
            glDeleteBuffers(1, &rises);
        rises = 0;
        return;
    }
    const std::vector<float> packed(arcRises.begin(), arcRises.end());
    if (rises == 0)
        glCreateBuffers(1, &rises);
    replace(rises, packed);
}

void ArcBuffer::upload(const std::vector<ArcRecord>& arcRecords, const std::vector<DrawCommand>& arcCommands)
{
    if (records == 0) {
        glCreateBuffers(1, &records);
        glCreateBuffers(1, &commands);
    }
    replace(records, arcRecords);
    replace(commands, arcCommands);
    count = arcRecords.size();
}

void ArcBuffer::update(std::size_t first, const std::vector<ArcRecord>& arcRecords,
                       const std::vector<DrawCommand>& arcCommands)
{
    glNamedBufferSubData(records, static_cast<GLintptr>(first * sizeof(ArcRecord)), bytesOf(arcRecords),
                         arcRecords.data());
    glNamedBufferSubData(commands, static_cast<GLintptr>(first * sizeof(DrawCommand)), bytesOf(arcCommands),
                         arcCommands.data());
}

void ArcBuffer::updateCommands(const std::vector<DrawCommand>& arcCommands)
{
    glNamedBufferSubData(commands, 0, bytesOf(arcCommands), arcCommands.data());
}

std::vector<DrawCommand> ArcBuffer::readCommands() const
{
    std::vector<DrawCommand> read(count);
    if (count > 0)
        glGetNamedBufferSubData(commands, 0, bytesOf(read), read.data());
    return read;
}

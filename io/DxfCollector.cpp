#include "io/DxfCollector.h"

#include "io/DxfText.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <algorithm>
#include <istream>
#include <optional>
#include <streambuf>

namespace {

// dxflib reads lines of at most this many characters; longer values are only texts, which
// the reader does not use, so they are cut rather than let dxflib stop mid-file.
constexpr std::size_t longestValue = DL_DXF_MAXLINE - 24;

// The groups again as plain text, one line each for code and value, so that how far dxflib
// has read tells which group it is at.
struct Feed {
    std::string text;
    std::vector<std::size_t> groupEnds; // offset just past each group's value line
};

Feed makeFeed(const std::vector<DxfGroup>& groups)
{
    Feed feed;
    for (const DxfGroup& g : groups) {
        feed.text += std::to_string(g.code);
        feed.text += '\n';
        // dxflib matches entity names exactly; a writer's stray spaces should not hide one
        feed.text += (g.code == 0 ? dxfTrimmed(g.value) : g.value).substr(0, longestValue);
        feed.text += '\n';
        feed.groupEnds.push_back(feed.text.size());
    }
    return feed;
}

// An input buffer over the feed that tells how much of it has been read.
class FeedBuffer final : public std::streambuf {
public:
    explicit FeedBuffer(std::string& text)
    {
        setg(text.data(), text.data(), text.data() + text.size());
    }
    std::size_t consumed() const { return static_cast<std::size_t>(gptr() - eback()); }
};

bool isPaperSpaceBlock(const std::string& name)
{
    const std::string key = dxfNameKey(name);
    return key.rfind("*PAPER_SPACE", 0) == 0 || key.rfind("$PAPER_SPACE", 0) == 0;
}

glm::dvec3 extrusionOf(DL_CreationInterface& reader)
{
    const double* d = reader.getExtrusion()->getDirection();
    return {d[0], d[1], d[2]};
}

class Collector final : public DL_CreationAdapter {
public:
    Collector(const std::vector<DxfGroup>& groups, const Feed& feed, const FeedBuffer& buffer)
        : groups_(groups), feed_(feed), buffer_(buffer), text_(DxfText::fromHeader(groups))
    {
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (groups[i].code == 0)
                entityStarts_.push_back(i);
    }

    DxfRawDrawing take()
    {
        finishPolyline();
        return std::move(drawing_);
    }

    void addBlock(const DL_BlockData& data) override
    {
        finishPolyline();
        inPaperSpaceBlock_ = isPaperSpaceBlock(data.name);
        if (inPaperSpaceBlock_)
            return;
        const std::string name = text_.toUtf8(data.name);
        DxfRawBlock& block = drawing_.blocks[dxfNameKey(name)];
        block = DxfRawBlock{name, {data.bpx, data.bpy, data.bpz}, {}};
        block_ = &block;
    }

    void endBlock() override
    {
        finishPolyline();
        block_ = nullptr;
        inPaperSpaceBlock_ = false;
    }

    void addArc(const DL_ArcData& data) override
    {
        finishPolyline();
        DxfRawArc arc{{data.cx, data.cy, data.cz}, data.radius, data.angle1, data.angle2, false,
                      extrusionOf(*this), origin()};
        store(std::move(arc));
    }

    void addCircle(const DL_CircleData& data) override
    {
        finishPolyline();
        store(DxfRawArc{{data.cx, data.cy, data.cz}, data.radius, 0.0, 360.0, true,
                        extrusionOf(*this), origin()});
    }

    void addLine(const DL_LineData& data) override
    {
        finishPolyline();
        store(DxfRawLine{{data.x1, data.y1, data.z1}, {data.x2, data.y2, data.z2}, origin()});
    }

    void addPolyline(const DL_PolylineData& data) override
    {
        finishPolyline();
        DxfRawPolyline polyline;
        polyline.origin = origin();
        polyline.lightweight = dxfTrimmed(groups_[entityStart()].value) == "LWPOLYLINE";
        polyline.flags = data.flags;
        polyline.meshM = static_cast<int>(data.m);
        polyline.meshN = static_cast<int>(data.n);
        polyline.elevation = getExtrusion()->getElevation();
        polyline.extrusion = extrusionOf(*this);
        polyline_ = std::move(polyline);
        polylineInPaperSpace_ = inPaperSpace();
    }

    void addVertex(const DL_VertexData& data) override
    {
        // a spline-fit polyline's frame (VERTEX flag 16) guides the fit; only the fit is drawn,
        // and dxflib does not hand over vertex flags
        constexpr long long splineFrameVertex = 16;
        if (!polyline_)
            return;
        // an LWPOLYLINE hands over its vertices from its own groups, whose 70 is its own flags
        if (polyline_->lightweight || !(groupInteger(entityStart(), 70) & splineFrameVertex))
            polyline_->vertices.push_back({{data.x, data.y, data.z}, data.bulge});
    }

    // dxflib ends an LWPOLYLINE, and the VERTEX run of a POLYLINE, here
    void endEntity() override { finishPolyline(); }

    void addInsert(const DL_InsertData& data) override
    {
        finishPolyline();
        store(DxfRawInsert{text_.toUtf8(data.name), {data.ipx, data.ipy, data.ipz}, {data.sx, data.sy, data.sz},
                           data.angle, data.cols, data.rows, data.colSp, data.rowSp,
                           extrusionOf(*this), origin()});
    }

private:
    // dxflib hands an entity over when it reads the "0" group after it, so the entity's own
    // "0" group is the one before the group just read.
    std::size_t entityStart() const
    {
        const auto at = std::lower_bound(feed_.groupEnds.begin(), feed_.groupEnds.end(),
                                         buffer_.consumed());
        const auto current = static_cast<std::size_t>(at - feed_.groupEnds.begin());
        const auto next = std::lower_bound(entityStarts_.begin(), entityStarts_.end(), current);
        return next == entityStarts_.begin() ? 0 : *(next - 1);
    }

    // The entity's first group of this code, 0 when it has none; checked as an integer already.
    long long groupInteger(std::size_t start, int code) const
    {
        for (std::size_t i = start + 1; i < groups_.size() && groups_[i].code != 0; ++i)
            if (groups_[i].code == code)
                return std::stoll(std::string(groups_[i].value));
        return 0;
    }

    DxfOrigin origin()
    {
        const std::size_t start = entityStart();
        DxfOrigin o;
        o.line = groups_[start].line;
        for (std::size_t i = start + 1; i < groups_.size() && groups_[i].code != 0; ++i)
            if (groups_[i].code == 5) {
                o.handle = std::string(dxfTrimmed(groups_[i].value));
                break;
            }
        o.layer = text_.toUtf8(getAttributes().getLayer());
        return o;
    }

    bool inPaperSpace() { return inPaperSpaceBlock_ || getAttributes().isInPaperSpace(); }

    void store(DxfRawEntity entity)
    {
        if (inPaperSpace()) {
            ++drawing_.skipped["paper space"];
            return;
        }
        (block_ ? block_->entities : drawing_.modelSpace).push_back(std::move(entity));
    }

    void finishPolyline()
    {
        if (!polyline_)
            return;
        DxfRawPolyline polyline = std::move(*polyline_);
        polyline_.reset();
        // the attributes now are the last vertex's: whether the polyline was in paper space
        // was decided by its own
        if (polylineInPaperSpace_) {
            ++drawing_.skipped["paper space"];
            return;
        }
        (block_ ? block_->entities : drawing_.modelSpace).push_back(std::move(polyline));
    }

    const std::vector<DxfGroup>& groups_;
    const Feed& feed_;
    const FeedBuffer& buffer_;
    std::vector<std::size_t> entityStarts_;
    DxfText text_;
    DxfRawDrawing drawing_;
    DxfRawBlock* block_ = nullptr;
    bool inPaperSpaceBlock_ = false;
    std::optional<DxfRawPolyline> polyline_;
    bool polylineInPaperSpace_ = false;
};

} // namespace

namespace {

// dxflib trusts an LWPOLYLINE's vertex count (group 90): fewer vertices than announced leave
// it reading stale ones, more overwrite the last, and a bulge before the first vertex is
// written outside its array. Such a polyline is refused before dxflib sees it.
std::optional<ReadError> checkLightweightPolylines(const std::vector<DxfGroup>& groups,
                                                   const std::string& fileName)
{
    for (std::size_t start = 0; start < groups.size(); ++start) {
        if (groups[start].code != 0 || dxfTrimmed(groups[start].value) != "LWPOLYLINE")
            continue;
        long long announced = -1;
        long long vertices = 0;
        for (std::size_t i = start + 1; i < groups.size() && groups[i].code != 0; ++i) {
            const DxfGroup& g = groups[i];
            if (g.code == 90 && vertices == 0)
                announced = std::stoll(std::string(g.value));
            else if (g.code == 10)
                ++vertices;
            else if (g.code == 42 && vertices == 0)
                return ReadError{fileName, g.line, "LWPOLYLINE has a bulge before its first vertex"};
        }
        if (announced != vertices)
            return ReadError{fileName, groups[start].line,
                             "LWPOLYLINE has " + std::to_string(vertices) +
                                 " vertices, but its group 90 says " +
                                 (announced < 0 ? std::string("nothing") : std::to_string(announced))};
    }
    return std::nullopt;
}

} // namespace

std::variant<DxfRawDrawing, ReadError> collectDxfEntities(const std::vector<DxfGroup>& groups,
                                                          const std::string& fileName)
{
    if (auto error = checkLightweightPolylines(groups, fileName))
        return *error;
    Feed feed = makeFeed(groups);
    FeedBuffer buffer(feed.text);
    std::istream stream(&buffer);
    Collector collector(groups, feed, buffer);
    DL_Dxf dxf;
    dxf.in(stream, &collector);
    return collector.take();
}

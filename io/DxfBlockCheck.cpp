#include "io/DxfBlockCheck.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

class BlockCheck {
public:
    BlockCheck(const DxfRawDrawing& raw, const std::string& fileName) : raw_(raw), file_(fileName) {}

    std::optional<ReadError> run()
    {
        count(raw_.modelSpace);
        return error_;
    }

private:
    // Entities the list expands to; as doubles, which cannot overflow on any sane count.
    double count(const std::vector<DxfRawEntity>& entities)
    {
        double total = 0.0;
        for (const DxfRawEntity& entity : entities) {
            const auto* insert = std::get_if<DxfRawInsert>(&entity);
            // an insert of an empty block is no entity, but placing it is work all the same
            total += insert ? dxfInsertedCells(*insert) * (1.0 + countBlock(*insert)) : 1.0;
            if (error_)
                return total;
            if (stack_.empty() && total > static_cast<double>(maxExpandedEntities)) {
                error_ = ReadError{file_, std::visit([](const auto& e) { return e.origin.line; },
                                                     entity),
                                   "the drawing's block references expand to more than " +
                                       std::to_string(maxExpandedEntities) + " entities"};
                return total;
            }
        }
        return total;
    }

    double countBlock(const DxfRawInsert& insert)
    {
        const std::string key = dxfNameKey(insert.block);
        const auto found = raw_.blocks.find(key);
        if (found == raw_.blocks.end())
            return 0.0;
        if (std::find(stack_.begin(), stack_.end(), key) != stack_.end()) {
            error_ = ReadError{file_, insert.origin.line,
                               "block \"" + found->second.name + "\" inserts itself" +
                                   loopDescription(key)};
            return 0.0;
        }
        if (const auto known = counted_.find(key); known != counted_.end())
            return known->second;
        if (stack_.size() >= static_cast<std::size_t>(maxBlockNesting)) {
            error_ = ReadError{file_, insert.origin.line,
                               "blocks nested more than " + std::to_string(maxBlockNesting) + " deep"};
            return 0.0;
        }
        stack_.push_back(key);
        const double total = count(found->second.entities);
        stack_.pop_back();
        counted_[key] = total;
        return total;
    }

    std::string loopDescription(const std::string& key) const
    {
        std::string through;
        for (auto it = std::find(stack_.begin(), stack_.end(), key) + 1; it != stack_.end(); ++it)
            through += (through.empty() ? " through \"" : ", \"") + raw_.blocks.at(*it).name + "\"";
        return through;
    }

    const DxfRawDrawing& raw_;
    const std::string& file_;
    std::vector<std::string> stack_;        // keys of the blocks being counted, outside first
    std::map<std::string, double> counted_; // entities each block expands to
    std::optional<ReadError> error_;
};

} // namespace

std::optional<ReadError> checkBlockReferences(const DxfRawDrawing& raw, const std::string& fileName)
{
    return BlockCheck(raw, fileName).run();
}

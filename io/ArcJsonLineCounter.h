// The line numbers of a JSON text read through nlohmann's parser, which keeps them to itself:
// every byte the parser takes passes through an ArcJsonByteIterator that counts them.
#pragma once

#include <cstddef>
#include <iterator>

struct ArcJsonLineCounter {
    explicit ArcJsonLineCounter(const char* begin) : next(begin) {}

    const char* next; // the first byte not yet read
    int line = 1;     // the 1-based line of next
    // the line of the last byte read that is not JSON whitespace: a number's last digit, a
    // key's closing quote, a brace, or the byte a syntax error stopped at
    int lastTokenLine = 1;

    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    void read()
    {
        const char c = *next++;
        if (c == '\n')
            ++line;
        else if (!isBlank(c))
            lastTokenLine = line;
    }
};

// An input iterator over the text that reports each byte it steps past to the counter. The
// parser copies iterators around, so the count lives in the counter, not in the iterator.
class ArcJsonByteIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    ArcJsonByteIterator(const char* at, ArcJsonLineCounter* counter) : at_(at), counter_(counter) {}

    reference operator*() const { return *at_; }
    ArcJsonByteIterator& operator++()
    {
        counter_->read();
        ++at_;
        return *this;
    }
    bool operator==(const ArcJsonByteIterator& other) const { return at_ == other.at_; }
    bool operator!=(const ArcJsonByteIterator& other) const { return at_ != other.at_; }

private:
    const char* at_;
    ArcJsonLineCounter* counter_;
};

// The line numbers of a JSON text read through nlohmann's parser, which keeps them to itself:
// every byte the parser takes moves an ArcJsonByteIterator, which leaves its place in the
// counter. Lines are counted only when asked for, from the last place asked about, so that
// reading costs no work per byte.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

class ArcJsonLineCounter {
public:
    explicit ArcJsonLineCounter(const char* begin) : next(begin), begin_(begin), counted_(begin) {}

    const char* next; // the first byte not yet read

    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    // The 1-based line of next.
    int line() { return lineAt(next); }
    // The 1-based column of at, in bytes from the start of its line: one look back to the
    // line's start, so it is for a place asked about once (an error's), not for every token.
    int columnAt(const char* at) const
    {
        const char* start = at;
        while (start != begin_ && start[-1] != '\n')
            --start;
        return 1 + static_cast<int>(at - start);
    }
    // The last byte before end that is not JSON whitespace: a number's last digit, a key's
    // closing quote, a brace, or the byte a syntax error stopped at; nullptr before any.
    const char* lastTokenBefore(const char* end) const
    {
        while (end != begin_ && isBlank(end[-1]))
            --end;
        return end == begin_ ? nullptr : end - 1;
    }
    // The line of the last token read (1 before any).
    int lastTokenLine()
    {
        const char* last = lastTokenBefore(next);
        return last == nullptr ? 1 : lineAt(last);
    }

    // The 1-based line of at. The places asked about move forward as the parser reads, so each
    // byte is counted about once.
    int lineAt(const char* at)
    {
        if (at >= counted_)
            countedLine_ += static_cast<int>(std::count(counted_, at, '\n'));
        else
            countedLine_ -= static_cast<int>(std::count(at, counted_, '\n'));
        counted_ = at;
        return countedLine_;
    }

private:
    const char* begin_;
    const char* counted_; // newlines before it are counted in countedLine_
    int countedLine_ = 1;
};

// An input iterator over the text that leaves each place it steps to in the counter. The
// parser copies iterators around, so the place lives in the counter, not in the iterator.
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
        counter_->next = ++at_;
        return *this;
    }
    bool operator==(const ArcJsonByteIterator& other) const { return at_ == other.at_; }
    bool operator!=(const ArcJsonByteIterator& other) const { return at_ != other.at_; }

private:
    const char* at_;
    ArcJsonLineCounter* counter_;
};

#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shell/helpers/Utf8.h"

// Small text and number helpers.
struct Extensions {
    // Maps value from [from1, to1] onto [from2, to2]. An empty source range has no proportion
    // to keep; every value then maps to from2.
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        if (to1 == from1)
            return from2;
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }

    // Consecutive pieces of chunkLength characters, the last one shorter when the text does not
    // divide evenly. Lazy: an empty text or a length below 1 is an argument error raised when
    // the sequence is first advanced.
    class SplitByRange {
    public:
        class Iterator {
        public:
            using value_type = std::string_view;
            using difference_type = std::ptrdiff_t;

            Iterator() = default;
            Iterator(std::string_view text, int chunkLength) : _text(text), _chunkLength(chunkLength) { Advance(); }

            std::string_view operator*() const { return _current; }
            Iterator& operator++() {
                Advance();
                return *this;
            }
            Iterator operator++(int) {
                Iterator before = *this;
                Advance();
                return before;
            }
            bool operator==(const Iterator& other) const { return _done == other._done && (_done || _at == other._at); }

        private:
            void Advance() {
                if (_at >= _text.size()) {
                    _done = true;
                    return;
                }
                std::size_t end = _at;
                for (int i = 0; i < _chunkLength && end < _text.size(); ++i)
                    end += Utf8::CharLength(_text, end);
                _current = _text.substr(_at, end - _at);
                _at = end;
                _done = false;
            }

            std::string_view _text;
            int _chunkLength = 0;
            std::size_t _at = 0;
            std::string_view _current;
            bool _done = true;
        };

        SplitByRange(std::string_view text, int chunkLength) : _text(text), _chunkLength(chunkLength) {}

        Iterator begin() const {
            if (_text.empty())
                throw std::invalid_argument("SplitBy: the text is empty");
            if (_chunkLength <= 0)
                throw std::invalid_argument("SplitBy: the chunk length must be positive");
            return Iterator(_text, _chunkLength);
        }
        Iterator end() const { return Iterator(); }

    private:
        std::string_view _text;
        int _chunkLength;
    };

    // The text must outlive the returned sequence.
    static SplitByRange SplitBy(std::string_view str, int chunkLength) { return SplitByRange(str, chunkLength); }

    // Word wrap at max characters per line (see the counting rule below). With max below 1
    // nothing fits beside a word, so each word gets a line of its own.
    static std::vector<std::string> Wrap(std::string_view text, int max) {
        if (max < 1)
            max = 1;
        std::vector<std::string> lines;
        long long count = 0;
        long long lastLine = -1;
        std::size_t at = 0;
        while (at < text.size()) {
            auto space = text.find(' ', at);
            auto word = text.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
            at = space == std::string_view::npos ? text.size() : space + 1;
            if (word.empty())
                continue;
            // The column of the running count; a word that would reach the line's end moves the
            // count to the next line first.
            long long length = static_cast<long long>(Utf8::CharCount(word));
            long long column = count % max;
            if (column + length + 1 >= max)
                count += max - column;
            count += length + 1;
            long long line = count / max;
            if (line != lastLine) {
                lines.emplace_back(word);
                lastLine = line;
            } else {
                lines.back().append(" ").append(word);
            }
        }
        return lines;
    }
};

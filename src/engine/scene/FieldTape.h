/*
 * Copies fields by running the same visit twice, first over the source and then over the target.
 * One `Head` writes each visited value into a cell, and a second takes the cells out in the same
 * order. No names are stored, so both visits must reach the same fields in the same sequence.
 */
#pragma once

#include "engine/core/Fields.h"

#include <unordered_map>
#include <variant>
#include <vector>

namespace vesper {

/// Copies the stored fields of one value into another of the same type, by recording them in order and
/// playing them back.
class FieldTape {
public:
    /// References to the first of a pair arrive as references to the second.
    explicit FieldTape(const std::vector<std::pair<Tracked*, Tracked*>>& counterparts)
        : _counterparts(counterparts.begin(), counterparts.end()) {}

    // Cells left from an earlier copy are dropped first, and each head starts at position 0. If
    // reading throws, the target keeps the fields set so far.
    template <class T>
    void copy(T& from, T& to) {
        _cells.clear();
        Head(*this, Fields::Mode::Write).value(from);
        Head(*this, Fields::Mode::Read).value(to);
    }

private:
    using Cell = std::variant<bool, int, float, double, std::int64_t, std::uint64_t, std::string, AssetPtr<>, Tracked*>;

    class Head final : public Fields {
    public:
        Head(FieldTape& tape, Mode mode) : Fields(mode), _tape(tape) {}

        bool enterField(std::string_view) override { return true; }
        void enterElement(std::size_t) override {}
        void leave() override {}
        bool beginRecord() override { return true; }
        // On reading, the recorded size is returned instead of the target's own, so the target's
        // list takes the length of the source's.
        std::optional<std::size_t> beginList(std::size_t size) override { return pass(size); }
        bool present(bool isPresent) override { return pass(isPresent); }

        void boolean(bool& field) override { pass(field); }
        void integer(std::int64_t& field, std::int64_t, std::int64_t) override { pass(field); }
        void unsignedInteger(std::uint64_t& field) override { pass(field); }
        void real(double& field, bool) override { pass(field); }
        void text(std::string& field) override { pass(field); }
        void enumeration(int& field, const EnumTable&) override { pass(field); }
        void asset(AssetPtr<>& field, std::string_view) override { pass(field); }
        void floats(float* first, std::size_t count, bool) override {
            for (std::size_t i = 0; i < count; ++i) pass(first[i]);
        }
        // With the pair (A, B), a source field that points to A becomes B in the target, while a
        // pointer without a counterpart is copied as it is. The `reading()` test keeps the source
        // unchanged during recording.
        void reference(Tracked*& field, ReferenceType) override {
            const auto counterpart = _tape._counterparts.find(pass(field));
            if (reading() && counterpart != _tape._counterparts.end()) field = counterpart->second;
        }

    private:
        template <class T>
        T& pass(T& field) {
            // The cell is moved out, so it can be read only once. A visit that asks for another
            // type makes `std::get` throw, and one that asks for too many cells makes `at` throw.
            if (reading()) return field = std::get<T>(std::move(_tape._cells.at(_position++)));
            _tape._cells.emplace_back(std::in_place_type<T>, field);
            return field;
        }

        FieldTape& _tape;
        std::size_t _position = 0;
    };

    std::unordered_map<Tracked*, Tracked*> _counterparts;
    std::vector<Cell> _cells;
};

}  // namespace vesper

#pragma once

#include <deque>
#include <vector>

#include "painting/Tools/PaintingPoint.h"

namespace Kelvara::Games::Painting::Tools {

/// A point with its links. It is in one list, or in the pool, or on its way between them.
struct PaintingPointNode {
    PaintingPoint Value;
    PaintingPointNode* Previous = nullptr;
    PaintingPointNode* Next = nullptr;
};

/// Links nodes that the pool owns, oldest first.
class PaintingPointList final {
public:
    PaintingPointList() = default;
    PaintingPointList(const PaintingPointList&) = delete;
    PaintingPointList& operator=(const PaintingPointList&) = delete;

    /// Null in an empty list.
    PaintingPointNode* First() const { return _first; }
    PaintingPointNode* Last() const { return _last; }
    int Count() const { return _count; }
    bool IsEmpty() const { return _count == 0; }

    PaintingPoint& AddLast(PaintingPointNode& node) {
        node.Previous = _last;
        node.Next = nullptr;
        (_last ? _last->Next : _first) = &node;
        _last = &node;
        ++_count;
        return node.Value;
    }

    PaintingPointNode& Remove(PaintingPointNode& node) {
        (node.Previous ? node.Previous->Next : _first) = node.Next;
        (node.Next ? node.Next->Previous : _last) = node.Previous;
        --_count;
        return node;
    }

private:
    PaintingPointNode* _first = nullptr;
    PaintingPointNode* _last = nullptr;
    int _count = 0;
};

/// Owns the nodes of all lines, and only grows: `App().Shared<PaintingPointPool>()`.
class PaintingPointPool final {
public:
    /// A node in no list, with a fresh point.
    PaintingPointNode& GetPointNode() {
        if (!_free) return _nodes.emplace_back();
        --_freeCount;
        return *std::exchange(_free, _free->Next);
    }

    /// `node` must be in no list.
    void ReleasePointNode(PaintingPointNode& node) {
        node.Value.Reset();
        node.Next = std::exchange(_free, &node);
        ++_freeCount;
    }

    /// A node in no list, with a copy of `basePoint` that is no base point.
    PaintingPointNode& GetNormalCloneFromBasePoint(const PaintingPoint& basePoint) {
        PaintingPointNode& node = GetPointNode();
        node.Value.CopyFrom(basePoint);
        node.Value.IsBasePoint = false;
        return node;
    }

    std::size_t NodesInUse() const { return _nodes.size() - _freeCount; }

private:
    std::deque<PaintingPointNode> _nodes;
    PaintingPointNode* _free = nullptr;
    std::size_t _freeCount = 0;
};

}  // namespace Kelvara::Games::Painting::Tools

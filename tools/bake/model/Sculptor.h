#pragma once

#include "bake/model/Sculpture.h"

namespace bake {

/// Carries out the steps of a model's source. A copy works on the same sculpture, which is how blocks scope a move.
class Sculptor {
public:
    explicit Sculptor(Sculpture& sculpture);

    void Run(const Statements& steps);

private:
    bool RunSetting(const Statement& step);
    bool RunShape(const Statement& step);
    bool RunMove(const Statement& step);
    bool RunGroup(const Statement& step);

    void FillRound(const Statement& step, glm::vec3 roundAxes);
    void Project(const Statement& step);
    void RunMoved(const Statements& steps, const glm::mat4& move) const;
    void RunAsPiece(const Statements& steps, const glm::mat4& move) const;
    void RunAsPart(const Statement& step) const;

    glm::ivec3 Place(glm::ivec3 voxel) const;
    Box Place(const Box& box) const;

    Sculpture* _sculpture;
    Part* _part;
    Piece* _piece;
    /// Whole steps, quarter turns and mirrors only, so that voxels land on voxels.
    glm::mat4 _placement{1};
};

}  // namespace bake

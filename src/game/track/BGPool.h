/*
 * Groups the object pools that supply one scenery's track pieces and decorations, all built from a
 * single BGTemplate.
 */
#pragma once

#include "framework/pools/MultiObjectPool.h"
#include "game/track/BGTemplate.h"

/// The pools of one scenery.
struct BGPool {
    // Lists of art go to pools with several templates. The single templates are dereferenced here,
    // so those handles must be set before a pool is built.
    explicit BGPool(const BGTemplate& art)
        : BlockPool(art.BlockTemplates, 15, 20),
          PillarsPool(art.PillarsTemplate, 10, 20),
          PeaksPool(art.PeaksTemplate, 10, 20),
          StairsPool(*art.StairsTemplate, 15, 20),
          SpikePool(*art.SpikeTemplate, 15, 20),
          SlowPool(*art.SlowTemplate, 10, 20),
          TurnBlockPool(*art.TurnBlockTemplate, 15, 20),
          TorchesPool(art.Torches, 2, 5) {}

    MultiObjectPool BlockPool;
    MultiObjectPool PillarsPool;
    MultiObjectPool PeaksPool;
    ObjectPool StairsPool;
    ObjectPool SpikePool;
    ObjectPool SlowPool;
    ObjectPool TurnBlockPool;
    MultiObjectPool TorchesPool;
};

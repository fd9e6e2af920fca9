/*
 * Hands out materials by key, and makes each from the named asset on the first request. Those who
 * ask with equal keys share one material, so a change by one shows for all of them. Entries stay
 * as long as the cache does.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/render/material.h"

namespace ovelin::board {

/// One copy of a material asset for each key, set up when it is first asked for.
template <class Key>
class MaterialCache {
public:
    using Initializer = std::function<void(const Key&, Material&)>;

    MaterialCache(std::string resourceName, Initializer initializationAction)
        : _resourceName(std::move(resourceName)),
          _initializationAction(std::move(initializationAction)) {}

    std::shared_ptr<Material> Get(Assets& assets, const Key& key) {
        if (const auto found = _cache.find(key); found != _cache.end()) return found->second;
        // The copy keeps the initializer from altering the loaded asset.
        const auto material = assets.Load<Material>(_resourceName)->Copy();
        _initializationAction(key, *material);
        // Stored only after the setup, so if that throws, the next call starts afresh.
        return _cache[key] = material;
    }

private:
    std::string _resourceName;
    Initializer _initializationAction;
    std::unordered_map<Key, std::shared_ptr<Material>> _cache;
};

} // namespace ovelin::board

#pragma once

#include <span>
#include <vector>

#include "engine/render/meshes/mesh.h"

/// Texture coordinates, tangents and index patterns for flat meshes.
namespace ovelin::board::MeshGenerator {

/// The x and y of each vertex.
std::vector<Vec2> GenerateUvs(const Mesh& mesh);
/// The x and y of each vertex, divided by half the mesh's size; 0 along an axis without extent.
std::vector<Vec2> GenerateUvsNormalized(const Mesh& mesh);
/// The x and y of each vertex, moved and then scaled. The first vertex keeps (0, 0).
std::vector<Vec2> GenerateUvsWithOffet(const Mesh& mesh, float x, float y, float modifier);

/// Sets the tangents from the triangles, uvs and normals, and throws `std::out_of_range` when one
/// of those is missing. Triangles whose uvs lie on one line take no part.
void Solve(Mesh& mesh);

/// The average; zero for none.
Vec3 CalculateCenteroid3D(std::span<const Vec3> vectors);
Vec2 CalculateCenteroid2D(std::span<const Vec2> vectors);

/// The vertices of a dome that bulges towards the camera: the outline, an inner ring, the top.
std::vector<Vec3> MakeBumped(std::span<const Vec3> outline);
/// The triangles of that dome, for an outline of `density` points that ends on its first.
std::vector<int> GenerateBumpedPolygons(int density);

/// A strip between the first `density` vertices and the next `density`, both in the same order.
std::vector<int> GenerateStrip(int density);
/// A strip between the first half of `count` vertices and the second half taken backwards.
std::vector<int> CalculateTriangles(int count);

} // namespace ovelin::board::MeshGenerator

#pragma once

#include <functional>
#include <vector>

#include "host/Mesh.h"
#include "host/Vector.h"

// Builds the pieces' meshes from simple parts: turned profiles, rounded slabs
// and boxes, with triangles wound as the host's box is (outward = cross(b - a,
// c - a)). Each part's normals are smooth within the part except across sharp
// edges; parts do not blend into each other.
namespace mesh_builder {

// (radius, height) from bottom to top, turned about +z.
using Profile = std::vector<host::Vec2>;

// Appends points of a circular arc around (centreR, centreZ), angles in degrees
// from the +radius direction toward +z.
void Arc(Profile& profile, host::Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps);

// Moves a vertex of a turned solid: its position, its angle about the axis.
using Deform = std::function<host::Vec3(host::Vec3 position, float angle)>;

// A solid of revolution about +z (the profile's ends on the axis close it).
void AppendLathe(host::Mesh& mesh, const Profile& profile, int segments, const Deform& deform = {});

// A slab whose outline is `outline` (counter-clockwise in x, z), rounded at
// its edges by `round` and as thick as 2 * halfThickness(point) across y.
void AppendRoundedSlab(host::Mesh& mesh, const std::vector<host::Vec2>& outline, float round,
                       const std::function<float(host::Vec2)>& halfThickness);

// An axis-aligned box.
void AppendBox(host::Mesh& mesh, host::Vec3 centre, host::Vec3 half);

// Sets the normals of the triangles from `firstIndex` on from the faces
// around each position among them: faces meeting at less than
// `creaseDegrees` blend, sharper edges stay crisp.
void SmoothNormals(host::Mesh& mesh, std::size_t firstIndex, float creaseDegrees = 50);

// Joins corners that share their position and normal, so that each vertex is
// transformed once however many triangles meet there.
void Weld(host::Mesh& mesh);

}  // namespace mesh_builder

#pragma once
// From the divergence dynamic pressure to the divergence speed.
namespace quellis {

// V_D = sqrt(2·q_D/rho). Throws InputError naming the density when the speed
// leaves the number range although q_D is finite.
double divergence_speed_of_pressure(double q_D, double rho);

}  // namespace quellis

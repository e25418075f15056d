"""Pick-ups, pets, vehicles, the exit saucer and the loot chest, with their icons."""

from kit import Model, save_icon, save_model
from props import pets, pickups, vehicles
from props.chest import chest
from props.exit_saucer import exit_saucer


def main():
    companions, rides = pets.models(), vehicles.models()
    models = {**pickups.models(), **companions, **rides, "exit_saucer": exit_saucer(), "chest": chest()}
    for name, model in models.items():
        save_model(name, model)

    for name, pet in companions.items():
        save_icon(name, pet.frozen("Idle", 0.05), yaw=28, pitch=16)
    for name, ride in rides.items():
        save_icon(name, ride, yaw=48, pitch=26)
    save_icon("chest", models["chest"], yaw=24)
    save_icon("boost_drone", models["pet_drone"], yaw=18, roll=-12)
    for name, mesh in (("boost_tesla", pickups.tesla_cell()), ("coin_pack", pickups.coin_pack()),
                       ("key_pack", pickups.key_pack())):
        save_icon(name, Model(mesh), yaw=12, pitch=16)


if __name__ == "__main__":
    main()

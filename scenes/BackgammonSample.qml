import QtQuick
import Dravik

BackgammonSamples {
    id: root

    SampleBoard {
        title: "Backgammon requests"
        settings: "BackgammonConfig and BackgammonSample"
        harness: root
        operations: ["IsLogin", "LogOut", "Login", "LoginAsGuest", "GetOwnProfile", "UpdateProfile", "GetOwnGames",
                     "ThirdParthyStartGame"]
    }
}

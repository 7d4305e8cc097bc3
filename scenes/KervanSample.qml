import QtQuick
import Dravik

KervanSamples {
    id: root

    SampleBoard {
        title: "Kervan requests"
        settings: "KervanConfig and KervanSample"
        harness: root
        operations: ["IsLogin", "Login", "LogOut", "Regsiter", "GameUserProfile", "Landing", "Construct", "Destruct",
                     "StartWorking", "BoostConstruct", "Details", "Ping"]
    }
}

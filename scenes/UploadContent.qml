import QtQuick
import QtQuick.Layouts
import Dravik

Item {
    GameServices {}
    ToolPage {
        title: "Content upload"

        CardUploader {
            id: uploader
            anchors.fill: parent

            username_txt: user
            password_txt: password
            msg_text: progress.label
            upload_cards: cards.checked
            upload_packs: packs.checked
            upload_decks: decks.checked
            upload_variants: variants.checked
            upload_rewards: rewards.checked

            ToolForm {
                anchors.centerIn: parent
                width: 1160
                title: "Replace the catalogue"
                hint: "Each kind that is ticked is deleted from the account back end and sent again from this game's content. "
                      + "Keep the window open until it ends."

                RowLayout {
                    spacing: Theme.gap
                    enabled: !uploader.running

                    Input { id: user; Layout.fillWidth: true; iconName: "user"; placeholderText: "Administrator"; KeyNavigation.tab: password }
                    Input { id: password; Layout.fillWidth: true; iconName: "lock"; password: true; placeholderText: "Password"; KeyNavigation.tab: user }
                }
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 44
                    enabled: !uploader.running

                    Toggle { id: packs; text: "Packs"; checked: true }
                    Toggle { id: cards; text: "Cards"; checked: true }
                    Toggle { id: variants; text: "Variants"; checked: true }
                    Toggle { id: decks; text: "Starter decks"; checked: true }
                    Toggle { id: rewards; text: "Rewards"; checked: true }
                }
                Caption {
                    Layout.fillWidth: true
                    visible: decks.checked !== rewards.checked
                    centered: true
                    color: Theme.brassLight
                    text: "Starter decks and rewards share their lists: sending one alone loses part of the other."
                }
                Button {
                    id: start
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: Theme.gap
                    enabled: !uploader.running
                    primary: true
                    text: "Delete and upload"
                    onClicked: uploader.OnClickStart()
                }
                ToolProgress { id: progress; job: uploader }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Dravik

// Signing in to the card services alone. No menu leads here: dravik --scene CardServicesLogin
Item {
    id: scene

    // The form that is shown.
    property Item form: login_form

    function show(next, message, good) {
        form = next
        wait_panel.visible = false
        outcome.text = message ?? ""
        outcome.color = good ? Theme.success : Theme.danger
    }

    GameServices {}
    LoginHandler {
        id: handler

        onStartLogin: { wait_panel.visible = true; presenter.Login() }
        onLoginFailed: scene.show(login_form, "The sign-in failed. Check your e-mail address, your password and your connection.")
        onLoginSuccessfull: scene.show(signed_in)
        onStartRegister: { wait_panel.visible = true; presenter.Register() }
        onRegisterSuccessfull: { email.text = new_email.text; scene.show(login_form, "Your account is ready. Sign in to play.", true) }
        onRegisterFail: scene.show(register_form, "The registration failed. The name or the address may be taken, or the password too short.")
    }
    LoginPresenter {
        id: presenter

        uiData: fields
        register_name: new_name.text
        register_email: new_email.text
        register_password: new_password.text
        register_confirmation: new_confirmation.text

        LoginUIData { id: fields; username: email; password: password }
    }

    TitleScreen { subtitle: "Card Services" }

    SignInForm {
        id: login_form
        visible: scene.form === login_form
        enabled: !wait_panel.visible
        title: "Sign In"

        FormInput { id: email; iconName: "mail"; placeholderText: "E-mail address"; KeyNavigation.tab: password }
        FormInput { id: password; password: true; placeholderText: "Password"; KeyNavigation.tab: email; onAccepted: if (sign_in.enabled) handler.StartLogin() }
        FormMessage { id: outcome }
        Button { id: sign_in; Layout.fillWidth: true; text: "Sign In"; primary: true; enabled: email.length > 0; onClicked: handler.StartLogin() }
        TextButton { id: to_register; Layout.alignment: Qt.AlignHCenter; text: "Create an account"; onClicked: scene.show(register_form) }
    }
    SignInForm {
        id: register_form
        visible: scene.form === register_form
        enabled: !wait_panel.visible
        title: "Create an Account"

        FormInput { id: new_name; placeholderText: "User name"; KeyNavigation.tab: new_email }
        FormInput { id: new_email; iconName: "mail"; placeholderText: "E-mail address"; KeyNavigation.tab: new_password }
        FormInput { id: new_password; password: true; placeholderText: "Password"; KeyNavigation.tab: new_confirmation }
        FormInput { id: new_confirmation; password: true; placeholderText: "Repeat the password"; KeyNavigation.tab: new_name; onAccepted: if (register.enabled) handler.StartRegister() }
        FormMessage { text: new_password.text.startsWith(new_confirmation.text) ? outcome.text : "Passwords don't match" }
        Button {
            id: register
            Layout.fillWidth: true
            text: "Register"
            primary: true
            enabled: new_name.length > 0 && new_email.length > 0 && new_password.length > 0 && new_password.text === new_confirmation.text
            onClicked: handler.StartRegister()
        }
        TextButton { Layout.alignment: Qt.AlignHCenter; text: "I already have an account"; onClicked: scene.show(login_form) }
    }
    SignInForm {
        id: signed_in
        visible: scene.form === signed_in
        title: "Welcome"

        Label { Layout.fillWidth: true; centered: true; maximumLineCount: 3; text: "You are signed in as " + email.text + "." }
        Button { id: play; Layout.fillWidth: true; Layout.topMargin: 12; text: "Play"; iconName: "swords"; primary: true; onClicked: handler.GotoGameScene() }
    }

    CardLevelGenerator {
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 32; bottomMargin: 20 }
        height: device.height
        oriention: orientation_text
        platformText: platform_text

        Row {
            id: device
            spacing: Theme.margin

            Caption { id: platform_text }
            Caption { id: orientation_text }
        }
    }
    LoginWaitPanelView { id: wait_panel }
}

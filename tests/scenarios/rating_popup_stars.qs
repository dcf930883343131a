# The rating popup as the win of a tenth level opens it: the question is marked asked at once; three stars
# fill the first three, are thanked half a second later, and the popup is gone 2.75 s after the rating. Asked
# again, five stars open the game's store page (only the address of the store setting) and close the popup.
# (A star acts when its press bounce ends, 0.1 s after the click.)
wait 1
call RatingPopup OnOpen
expect key RateKey 1
expect active RatingPopup.ContentGO
expect inactive RatingPopup.ContentGoThankyou
expect inactive /Canvas/RatingPopup/Question/Stars/Star1/On
wait 1
click RatingPopup.ListButton[2]
wait 0.15
expect active /Canvas/RatingPopup/Question/Stars/Star1/On
expect active /Canvas/RatingPopup/Question/Stars/Star2/On
expect active /Canvas/RatingPopup/Question/Stars/Star3/On
expect inactive /Canvas/RatingPopup/Question/Stars/Star4/On
wait 0.4
expect active RatingPopup.ContentGO
wait 0.35
# the question has shrunk away; the thank-you grows in
expect inactive RatingPopup.ContentGO
expect active RatingPopup.ContentGoThankyou
wait 1.8
expect active RatingPopup
wait 0.2
expect inactive RatingPopup
expect events links https://play.google.com/store/apps/details?id=com.kaveli.quarn 0
call RatingPopup OnOpen
wait 1
click RatingPopup.ListButton[4]
wait 0.15
expect active /Canvas/RatingPopup/Question/Stars/Star5/On
wait 0.5
expect events links https://play.google.com/store/apps/details?id=com.kaveli.quarn 1
wait 0.3
expect inactive RatingPopup
expect inactive RatingPopup.ContentGoThankyou
